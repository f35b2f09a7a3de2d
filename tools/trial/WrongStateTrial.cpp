// The cases of `damage` whose files pass every check of their format but are wrong: see docs/trials.md.

#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"
#include "host/core/Refusal.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"
#include "host/reflect/Json.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/Launch.h"
#include "trial/WrongState.h"

#include <fmt/format.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

/// The game's own copy of a content file.
std::string ContentFile(const std::string& file) {
    return (fs::path(Files::ProgramFolder()).parent_path() / "share/korvan/content" / file).string();
}

/// The settings of prefs.db as an earlier build kept them, in prefs.json, with `odd` members after them in place of
/// those of the same keys; prefs.db and its copy are gone.
void MakeEarlierFile(const std::string& folder, const std::string& odd) {
    const std::string file = folder + "/prefs.db";
    std::string members;
    for (const auto& [key, member] : SettingsAsJson(file)) {
        if (odd.find(Json(key).Dump()) == std::string::npos) members += member + ",";
    }
    fs::remove(file);
    fs::remove_all(SavedSet::FolderOf(folder));
    Files::Replace(folder + "/prefs.json", "{" + members + odd + "}");
}

/// A saved file that SQLite cannot open at all, beside a set of copies that a restore could take: the game must not
/// go on without saving, nor take the set in place of what it cannot read.
void UnopenableFile(const std::string& file, const std::function<void(const std::string& path)>& spoil,
                    bool withoutPrivileges, const std::string& name) {
    const TemporaryFolder folder;
    SaveVeteranWithCopy(folder.Path());
    const std::string path = folder.Path() + "/" + file;
    fs::remove(path);
    spoil(path);
    const auto before = EverythingIn(folder.Path());
    RequireRefusal({folder.Path(), {}, withoutPrivileges}, file, name);
    const auto after = EverythingIn(folder.Path());
    Require(after == before, "The saved files or their copies have changed: " + ChangesBetween(before, after));
}

/// Changes rows with SQL of its own, which the game then meets at its next start.
void Spoil(const std::string& folder, const std::vector<std::string>& statements) {
    Launch{folder}.Play([&](Seat&) {
        for (const std::string& statement : statements) KorvanSqlite::GetInstance().ExecuteScalar(statement);
    });
}

/// Without a copy of the last start, which would take the file's place, the game mends what it cannot use, tells of
/// it, and goes on to a career bout; the next start is quiet.
void WrongRows(const std::vector<std::string>& statements, const std::string& told, const std::string& shotFolder,
               const std::string& name) {
    const TemporaryFolder folder;
    SaveVeteran(folder.Path());
    Spoil(folder.Path(), statements);
    fs::remove_all(SavedSet::FolderOf(folder.Path()));
    Launch{folder.Path()}.Play([&](Seat& seat) {
        seat.game->Open();
        seat.WaitUntil("a notice", [&] { return Seat::TextOf("overlay").find(told) != std::string::npos; });
        Shot(shotFolder, name);
        Veteran::ReachMenu(seat);
        Veteran::FightInCareer(seat);
    });
    Launch{folder.Path()}.Play([](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        for (const std::string& notice : Notices::All()) throw std::runtime_error("He is told again: " + notice);
    });
}

/// What a damaged file costs a veteran: with a copy of the last start nothing, since nothing changed after it; without
/// one what was wrong is mended. He is told once, goes on to a career bout, and the next start is quiet.
void DamagedWithinItsFormat(const std::string& file, const std::vector<std::string>& statements,
                            const std::string& told, bool withCopy, const std::string& shotFolder,
                            const std::string& name) {
    const TemporaryFolder folder;
    const int coins = SaveVeteranWithCopy(folder.Path());
    const std::string path = folder.Path() + "/" + file;
    SpoilFile(path, statements);
    if (!withCopy) fs::remove_all(SavedSet::FolderOf(folder.Path()));
    Launch{folder.Path()}.Play([&](Seat& seat) {
        seat.game->Open();
        const std::string next = withCopy ? "goes on from its copy of the last start" : "is mended";
        seat.WaitUntil("a notice", [&] {
            const std::string notice = Seat::TextOf("overlay");
            return notice.find(told) != std::string::npos && notice.find(next) != std::string::npos;
        });
        Shot(shotFolder, name);
        Veteran::ReachMenu(seat); // Not sent back into the lessons.
        if (withCopy) Require(KorvanSqlite::GetInstance().GetCoins() == coins, "He has lost coins.");
        Require(fs::exists(path + ".damaged"), "The damaged file has not been kept.");
        Veteran::FightInCareer(seat);
    });
    Launch{folder.Path()}.Play([](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        for (const std::string& notice : Notices::All()) throw std::runtime_error("He is told again: " + notice);
    });
}

/// An earlier build's settings with odd values among them: what can be read is carried over, the rest is named, and
/// the veteran keeps his place, his coins and his taken gift. `odd` are members of its JSON object.
void OddEarlierSettings(const std::string& odd, const std::string& told, const std::string& shotFolder,
                        const std::string& name) {
    const TemporaryFolder folder;
    const int coins = SaveVeteranWithCopy(folder.Path());
    MakeEarlierFile(folder.Path(), odd);
    Launch{folder.Path()}.Play([&](Seat& seat) {
        seat.game->Open();
        seat.WaitUntil("a notice", [&] { return Seat::TextOf("overlay").find(told) != std::string::npos; });
        Shot(shotFolder, name);
        Veteran::ReachMenu(seat);
        Require(KorvanSqlite::GetInstance().GetCoins() == coins, "His coins have changed.");
        Require(Prefs::GetInt(PrefKeys::tutorialGiftTaken) == 1, "His gift is on offer again.");
    });
    Launch{folder.Path()}.Play([](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        for (const std::string& notice : Notices::All()) throw std::runtime_error("He is told again: " + notice);
    });
}

/// A copy of a content file that `damage` makes of the game's own, ahead of it.
void DamagedContent(const std::string& file, bool isNewPlayer, const std::string& name) {
    const TemporaryFolder folder, content;
    if (!isNewPlayer) SaveVeteran(folder.Path());
    const std::string bytes = Files::Read(ContentFile(file)).value();
    fs::create_directories(fs::path(content.Path() + "/" + file).parent_path());
    Files::Replace(content.Path() + "/" + file, bytes.substr(0, bytes.size() * 3 / 5));
    RequireRefusal({folder.Path(), {content.Path()}}, fs::path(file).filename(), name);
}

/// A purchase that the disk refuses is told of each time.
void RefusedTwice(const std::string& shotFolder, const std::string& name) {
    constexpr const char* doubleRewards = "Props000/btn101";
    const TemporaryFolder folder;
    SaveVeteran(folder.Path());
    Launch{folder.Path(), {}, true}.Play([&](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        seat.Press("btn12");
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        for (int time = 1; time <= 2; ++time) {
            seat.Press(doubleRewards);
            seat.WaitUntil(fmt::format("notice {}", time), [] { return !Seat::TextOf("overlay").empty(); });
            if (time == 1) Shot(shotFolder, name);
            seat.WaitUntil("the notice's end", [] { return Seat::TextOf("overlay").empty(); });
        }
        fs::permissions(folder.Path(), fs::perms::owner_all);
        Faults::Clear(); // A write that fails is one.
    });
}

} // namespace

std::vector<WrongState> WrongStates() {
    const auto refusal = [](std::string name, std::string file, std::function<void(const std::string&)> spoil,
                            bool withoutPrivileges = false) {
        return WrongState{name, [=](const std::string&) { UnopenableFile(file, spoil, withoutPrivileges, name); }};
    };
    const auto rows = [](std::string name, std::vector<std::string> statements, std::string told) {
        return WrongState{name, [=](const std::string& shots) { WrongRows(statements, told, shots, name); }};
    };
    const auto damaged = [](std::string name, std::string file, std::vector<std::string> statements, std::string told,
                            bool withCopy = true) {
        return WrongState{name, [=](const std::string& shots) {
                              DamagedWithinItsFormat(file, statements, told, withCopy, shots, name);
                          }};
    };
    const auto earlier = [](std::string name, std::string odd, std::string told) {
        return WrongState{name, [=](const std::string& shots) { OddEarlierSettings(odd, told, shots, name); }};
    };
    const auto content = [](std::string name, std::string file, bool isNewPlayer) {
        return WrongState{name, [=](const std::string&) { DamagedContent(file, isNewPlayer, name); }};
    };
    const auto folder = [](const std::string& path) { fs::create_directory(path); };
    const auto danglingLink = [](const std::string& path) { fs::create_symlink(path + ".gone/korvan.db", path); };
    const auto unreadable = [](const std::string& path) {
        Files::Replace(path, "SQLite format 3");
        fs::permissions(path, fs::perms::none);
    };

    return {
        refusal("korvan.db is a folder", "korvan.db", folder),
        refusal("korvan.db is a dangling link", "korvan.db", danglingLink),
        refusal("korvan.db cannot be read", "korvan.db", unreadable, true),
        refusal("BgTimer.db is a folder", "BgTimer.db", folder),
        refusal("prefs.db is a folder", "prefs.db", folder),
        refusal("prefs.db is a dangling link", "prefs.db", danglingLink),
        rows("every boxer is locked", {"UPDATE Boxer SET Locked = 'True'"}, "every boxer was locked"),
        rows("wrong-shaped rows",
             {"UPDATE Remaining SET Count = 'lots' WHERE UID = 'Coins'", "INSERT INTO Remaining VALUES (NULL, 3)",
              "INSERT INTO Remaining VALUES ('Gloves_03', 99999999999)",
              "UPDATE Career SET MatchState = '{\"playerCount\":', Competitor = '[]' WHERE No = 1",
              "DELETE FROM Remaining WHERE UID = 'Bucks'", "DELETE FROM Scene",
              "UPDATE Achievements SET Achieve = 'Nothing' WHERE rowid = 1",
              "UPDATE Player SET Face = 'Face_99', PowerPunch = 'RagePunch_99'"},
             "DamagedRows"),
        damaged("table Remaining dropped", "korvan.db", {"DROP TABLE Remaining"}, "table Remaining is missing"),
        damaged("table Remaining of another shape", "korvan.db",
                {"ALTER TABLE Remaining RENAME COLUMN Count TO Amount"}, "no column Count"),
        damaged("a negative balance", "korvan.db", {"UPDATE Remaining SET Count = -5000 WHERE UID = 'Coins'"},
                "the balance of Coins is -5000"),
        damaged("a negative balance without a copy", "korvan.db",
                {"UPDATE Remaining SET Count = -5000 WHERE UID = 'Coins'"}, "the balance of Coins is -5000", false),
        damaged("an item owned 'maybe'", "korvan.db", {"UPDATE Props SET Own = 'maybe' WHERE rowid = 1"},
                "neither true nor false in Own"),
        damaged("the player's boxer missing", "korvan.db", {"DELETE FROM Player"}, "the row of your boxer"),
        damaged("table Player dropped", "korvan.db", {"DROP TABLE Player"}, "its table Player is missing"),
        damaged("wrong-shaped rows with a copy", "korvan.db",
                {"UPDATE Remaining SET Count = 'lots' WHERE UID = 'Coins'", "UPDATE Boxer SET Locked = 'True'",
                 "UPDATE Player SET Face = 'Face_99'"},
                "1 count could not be read"),
        damaged("table Prefs without column Key", "prefs.db", {"ALTER TABLE Prefs RENAME COLUMN Key TO Name"},
                "no column Key"),
        damaged("table Prefs dropped", "prefs.db", {"DROP TABLE Prefs"}, "its table Prefs is missing"),
        earlier("odd values in prefs.json",
                R"("tutorialGiftTaken": "1", "pref_bool_music": true, "pref_bool_sound": false, "nothing": null,)"
                R"( "alist": [1, 2], "anobject": {"a": 1}, "huge": 123456789012345678901234567890,)"
                R"( "newtutorialPlaying": 1, "newtutorialPlaying": 0, "nul\u0000key": "a\u0000b")",
                "\"alist\" (a list)"),
        earlier("a 50 MB value in prefs.json", "\"huge\": \"" + std::string(50'000'000, 'x') + "\"",
                "larger than 64 kB"),
        {"a 50 MB value in prefs.db",
         [](const std::string& shots) {
             const TemporaryFolder folder;
             SaveVeteranWithCopy(folder.Path());
             SpoilFile(folder.Path() + "/prefs.db",
                       {"INSERT INTO Prefs VALUES ('huge', '" + std::string(50'000'000, 'x') + "')"});
             Launch{folder.Path()}.Play([&](Seat& seat) {
                 seat.game->Open();
                 seat.WaitUntil("a notice", [] { return Seat::TextOf("overlay").find("64 kB") != std::string::npos; });
                 Shot(shots, "a 50 MB value in prefs.db");
                 Veteran::ReachMenu(seat);
             });
         }},
        {"a refused purchase, twice",
         [](const std::string& shots) { RefusedTwice(shots, "a refused purchase, twice"); }},
        content("Models/boxer_clips.glb cut short", "Models/boxer_clips.glb", false),
        content("Scenes/KorvanMainMenu.json cut short", "Scenes/KorvanMainMenu.json", false),
        content("Scenes/KorvanPlaying.json cut short", "Scenes/KorvanPlaying.json", true),
    };
}

} // namespace Zembra::Korvan
