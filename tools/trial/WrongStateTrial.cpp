// The cases of `damage` whose files pass every check of their format but are wrong: see docs/trials.md.

#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"
#include "host/core/Refusal.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/WrongState.h"

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

constexpr const char* savedFiles[] = {"korvan.db", "BgTimer.db", "prefs.db"};
/// Long enough for the first scene after the loading screen.
constexpr double startSeconds = 10;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

std::vector<std::string> ContentsOf(const std::string& folder) {
    std::vector<std::string> contents;
    for (const char* file : savedFiles) contents.push_back(Files::Read(folder + "/" + file).value_or(""));
    return contents;
}

/// The game's own copy of a content file.
std::string ContentFile(const std::string& file) {
    return (fs::path(Files::ProgramFolder()).parent_path() / "share/korvan/content" / file).string();
}

/// What a launch in a process of its own has to go on.
struct Launch {
    std::string dataFolder;
    std::vector<std::string> extraContent = {};
    bool withoutPrivileges = false; ///< Root's, which read any file.

    /// Throws when `play` does, and when the game records a fault.
    void Play(const std::function<void(Seat&)>& play) const {
        const int status = InOwnProcess([&] {
            Begin();
            Seat seat;
            seat.game.emplace(EngineOptions{
                .dataFolder = dataFolder, .extraContent = extraContent, .seed = 1, .wallStart = Seat::firstMorning});
            play(seat);
            if (!Faults::All().empty()) throw std::runtime_error("The game recorded a fault: " + Faults::All().front());
            return true;
        });
        Require(status == 0, "The launch failed.");
    }

    /// The reason why the game refused to go on soon after its start; empty when it went on.
    std::string RefusalAtStart() const {
        const Shared<std::array<char, 1024>> reason;
        InOwnProcess([&] {
            Begin();
            try {
                Seat seat;
                seat.game.emplace(EngineOptions{.dataFolder = dataFolder, .extraContent = extraContent});
                seat.game->Open();
                seat.game->Step(startSeconds);
            } catch (const std::exception&) {
                // The driver throws the refusal's reason once the game has ended.
            }
            fmt::format_to_n(reason->data(), reason->size() - 1, "{}", Refusal::Reason().value_or(""));
            return true;
        });
        return reason->data();
    }

private:
    void Begin() const {
        if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
        if (!withoutPrivileges) return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
        Require(syscall(SYS_capset, &header, none) == 0, "The privileges cannot be given up.");
    }
};

/// A veteran's progress, in the folder.
void SaveVeteran(const std::string& folder) {
    Launch{folder}.Play([](Seat& seat) {
        Veteran::Save(3);
        seat.game->Open();
        Veteran::ReachMenu(seat);
    });
}

void Shot(const std::string& shotFolder, const std::string& name) {
    fmt::print("{}: {}\n", name, Seat::TextOf("overlay"));
    if (!shotFolder.empty()) Renderer::Screenshot(shotFolder + "/" + name + ".png");
}

/// The game refuses to go on and names the file.
void RequireRefusal(const Launch& launch, const std::string& file, const std::string& name) {
    const std::string reason = launch.RefusalAtStart();
    fmt::print("{}: {}\n", name, reason);
    Require(!reason.empty(), "The game went on.");
    Require(reason.find(file) != std::string::npos, "The refusal does not name " + file + ".");
}

/// A saved game that SQLite cannot open at all.
void UnopenableFile(const std::string& file, const std::function<void(const std::string& path)>& spoil,
                    bool withoutPrivileges, const std::string& name) {
    const TemporaryFolder folder;
    SaveVeteran(folder.Path());
    const std::string path = folder.Path() + "/" + file;
    fs::remove(path);
    spoil(path);
    const std::vector<std::string> before = ContentsOf(folder.Path());
    RequireRefusal({folder.Path(), {}, withoutPrivileges}, file, name);
    Require(ContentsOf(folder.Path()) == before, "The saved files have changed.");
}

/// Changes rows with SQL of its own, which the game then meets at its next start.
void Spoil(const std::string& folder, const std::vector<std::string>& statements) {
    Launch{folder}.Play([&](Seat&) {
        for (const std::string& statement : statements) KorvanSqlite::GetInstance().ExecuteScalar(statement);
    });
}

/// The game mends what it cannot use, tells of it, and goes on to a career bout; the next start is quiet.
void WrongRows(const std::vector<std::string>& statements, const std::string& told, const std::string& shotFolder,
               const std::string& name) {
    const TemporaryFolder folder;
    SaveVeteran(folder.Path());
    Spoil(folder.Path(), statements);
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
        rows("every boxer is locked", {"UPDATE Boxer SET Locked = 'True'"}, "every boxer was locked"),
        rows("wrong-shaped rows",
             {"UPDATE Remaining SET Count = 'lots' WHERE UID = 'Coins'", "INSERT INTO Remaining VALUES (NULL, 3)",
              "INSERT INTO Remaining VALUES ('Gloves_03', 99999999999)",
              "UPDATE Career SET MatchState = '{\"playerCount\":', Competitor = '[]' WHERE No = 1",
              "DELETE FROM Remaining WHERE UID = 'Bucks'", "DELETE FROM Scene",
              "UPDATE Achievements SET Achieve = 'Nothing' WHERE rowid = 1",
              "UPDATE Player SET Face = 'Face_99', PowerPunch = 'RagePunch_99'"},
             "DamagedRows"),
        {"a refused purchase, twice",
         [](const std::string& shots) { RefusedTwice(shots, "a refused purchase, twice"); }},
        content("Models/boxer_clips.glb cut short", "Models/boxer_clips.glb", false),
        content("Scenes/KorvanMainMenu.json cut short", "Scenes/KorvanMainMenu.json", false),
        content("Scenes/KorvanPlaying.json cut short", "Scenes/KorvanPlaying.json", true),
    };
}

} // namespace Zembra::Korvan
