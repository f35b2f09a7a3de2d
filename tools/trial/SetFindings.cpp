// The cases of `damage` that try the set of copies as a hostile tester would: links where the game writes, tables
// dropped or emptied, rows that cannot be read, lost settings, damage at every start and odd old settings. See
// docs/trials.md.

#include "game/Data/KorvanSqlite.h"
#include "host/core/Files.h"
#include "host/core/Notices.h"
#include "host/prefs/Prefs.h"
#include "host/prefs/SavedSet.h"
#include "host/reflect/Json.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/Holdings.h"
#include "trial/Launch.h"
#include "trial/WrongState.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <filesystem>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;

/// A veteran with more than a new player's goods: items bought, boxers unlocked, three career wins. A start has then
/// made a set of that. Answers what he holds.
Holdings SaveRichVeteranWithCopy(const std::string& folder) {
    SaveVeteran(folder);
    Launch{folder}.Play([](Seat&) {
        KorvanSqlite& database = KorvanSqlite::GetInstance();
        database.ExecuteScalar("UPDATE Props SET Own = 'True' WHERE rowid IN (SELECT rowid FROM Props WHERE Own <> "
                               "'True' AND PropType = '1_Customization' LIMIT 6)");
        database.ExecuteScalar("UPDATE Boxer SET Locked = 'False' WHERE rowid IN (SELECT rowid FROM Boxer WHERE "
                               "Locked = 'True' LIMIT 3)");
    });
    const Shared<Holdings> holdings;
    Launch{folder}.Play([&](Seat& seat) {
        seat.game->Open();
        *holdings = ReadHoldings();
        Veteran::ReachMenu(seat);
    });
    return *holdings;
}

/// What a start finds on the folder. Throws when it does not tell of `told`, or tells anything when that is empty.
Holdings StartAndRead(const std::string& folder, const std::optional<std::string>& told, const std::string& shotFolder,
                      const std::string& name) {
    const Shared<Holdings> found;
    Launch{folder}.Play([&](Seat& seat) {
        seat.game->Open();
        *found = ReadHoldings();
        if (told && !told->empty()) {
            AwaitNotice(seat, {*told});
            Shot(shotFolder, name);
        }
        Veteran::ReachMenu(seat);
        if (told && told->empty() && !Notices::All().empty())
            throw std::runtime_error("He was told: " + Notices::All().front());
    });
    return *found;
}

void RequireSame(const Holdings& found, const Holdings& expected, const std::string& what) {
    Require(found == expected, fmt::format("{}: found {}, not {}; prefs beside: {}", what, found.ToString(),
                                           expected.ToString(), found.PrefsBeside(expected)));
}

/// Play's tables lost or unreadable beside a set: the start tells of it and goes back to the set, whole.
void PlayRowsLost(const std::vector<std::string>& statements, const std::string& shotFolder, const std::string& name) {
    const TemporaryFolder folder;
    const Holdings saved = SaveRichVeteranWithCopy(folder.Path());
    SpoilFile(folder.Path() + "/korvan.db", statements);
    RequireSame(StartAndRead(folder.Path(), "korvan.db", shotFolder, name), saved, "After the damaged start");
}

/// A content table emptied after the set was made, when play has changed the balances since: the start fills it
/// again and keeps the balances.
void ContentEmptied(const std::string& table, const std::string& name) {
    constexpr int coins = 777;
    const TemporaryFolder folder;
    SaveVeteranWithCopy(folder.Path());
    Launch{folder.Path()}.Play([](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        KorvanSqlite& database = KorvanSqlite::GetInstance();
        database.Transact([&] { database.SetCoins(coins); });
    });
    SpoilFile(folder.Path() + "/korvan.db", {"DELETE FROM " + table});
    const Holdings found = StartAndRead(folder.Path(), std::nullopt, "", name);
    Require(found.coins == coins, fmt::format("He has {} coins, not {}.", found.coins, coins));
    const Shared<int> rows;
    Launch{folder.Path()}.Play([&](Seat&) {
        *rows = std::stoi(KorvanSqlite::GetInstance().ExecuteScalar("SELECT count(*) FROM " + table).value_or("0"));
    });
    Require(*rows > 0, "Table " + table + " is still empty.");
}

/// The lessons that the veteran has passed, by their marks and by what the profile and the gym show. Without the set
/// only those that his saved game proves (docs/data.md): the lessons up to naming his boxer. He has not trained above
/// a new boxer, which would prove the gym's tour, and the customisation's tour and the exercises' first instructions
/// leave nothing in a saved game.
void RequireNoLessons(const std::string& folder, bool withSet) {
    const Shared<std::array<char, 512>> unset;
    const Shared<std::array<char, 2048>> shown;
    const std::vector<const char*> places =
        withSet ? std::vector<const char*>{"btn_mm_profile", "btn_mm_gym"} : std::vector<const char*>{"btn_mm_career"};
    const std::vector<const char*> proven =
        withSet ? std::vector<const char*>{"ProfileEnd", "T_GymEnd", "T_gymSandbag", "T_gymReflexBag", "T_gymDeepSquat"}
                : std::vector<const char*>{"newtutorialPlaying", "T_HpSt", "T_Punch", "newtutorialProfile"};
    for (const char* place : places) {
        Launch{folder}.Play([&](Seat& seat) {
            seat.game->Open();
            Veteran::ReachMenu(seat);
            std::string marks;
            for (const char* mark : proven)
                if (Prefs::GetInt(mark) != 1) marks += std::string(marks.empty() ? "" : ", ") + mark;
            fmt::format_to_n(unset->data(), unset->size() - 1, "{}", marks);
            seat.Press(place);
            seat.game->Step(2);
            const std::string lesson = Seat::TextOf("tutorial_text");
            if (lesson.empty()) return;
            const std::string before = shown->data();
            fmt::format_to_n(shown->data(), shown->size() - 1, "{}{}behind {}: \"{}\"", before,
                             before.empty() ? "" : "; ", place, lesson);
        });
    }
    Require(!unset->front() && !shown->front(),
            fmt::format("Marks not set: {}. Lessons shown: {}", unset->data(), shown->data()));
}

/// prefs.db deleted beside the veteran's saved game, with the set or without it: no lesson comes back, nor his gift.
void SettingsLost(bool withSet, const std::string& shotFolder, const std::string& name) {
    const TemporaryFolder folder;
    const Holdings saved = SaveRichVeteranWithCopy(folder.Path());
    fs::remove(folder.Path() + "/prefs.db");
    if (!withSet) fs::remove_all(SavedSet::FolderOf(folder.Path()));
    const Holdings found =
        StartAndRead(folder.Path(), withSet ? std::optional<std::string>("prefs.db") : std::nullopt, shotFolder, name);
    if (withSet) RequireSame(found, saved, "After the start without prefs.db");
    Require(found.coins == saved.coins, "His coins have changed.");
    const Shared<int> gift;
    Launch{folder.Path()}.Play([&](Seat&) { *gift = Prefs::GetInt("tutorialGiftTaken"); });
    Require(*gift == 1, "His gift is on offer again.");
    RequireNoLessons(folder.Path(), withSet);
}

/// Damage at every start, a restore each time: what is set aside stays bounded.
void DamageAtEveryStart(const std::string& name) {
    constexpr int starts = 25, mostOfAKind = 3;
    const TemporaryFolder folder;
    const Holdings saved = SaveRichVeteranWithCopy(folder.Path());
    for (int start = 0; start < starts; ++start) {
        const std::string file = folder.Path() + "/" + savedFiles[start % std::size(savedFiles)];
        if (start % 2 == 0) {
            Scribble(file);
        } else {
            fs::resize_file(file, 0);
        }
        RequireSame(StartAndRead(folder.Path(), fs::path(file).filename(), "", name), saved,
                    fmt::format("After damaged start {}", start + 1));
    }
    std::uintmax_t bytes = 0;
    std::vector<std::string> counts;
    for (const char* file : savedFiles) {
        for (const char* kind : {".damaged", ".newer"}) {
            int count = 0;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
                // Such as korvan.db.damaged, korvan.db.2.damaged and their journals.
                const std::string aside = entry.path().filename().string();
                if (!aside.starts_with(file) || aside.find(kind) == std::string::npos) continue;
                ++count;
                bytes += entry.file_size();
            }
            counts.push_back(fmt::format("{} {}{}", count, file, kind));
            Require(count <= mostOfAKind, fmt::format("{} starts left {} of {}{}.", starts, count, file, kind));
        }
    }
    fmt::print("{}: {} set aside, {} kB\n", name, fmt::join(counts, ", "), bytes / 1024);
}

/// An earlier build's settings, the veteran's, with one odd member among them or cut short at `cutAt` of its length:
/// every other member that is whole is carried over.
void OddEarlierFile(const std::string& odd, double cutAt, const std::string& name) {
    const TemporaryFolder folder;
    const Holdings saved = SaveRichVeteranWithCopy(folder.Path());
    const std::vector<std::pair<std::string, std::string>> members = SettingsAsJson(folder.Path() + "/prefs.db");
    const std::size_t middle = members.size() / 2;
    std::string text = "{";
    std::vector<std::pair<std::string, std::size_t>> ends; // Of each member in the text.
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (index == middle && !odd.empty()) text += odd + ",";
        text += members[index].second + (index + 1 < members.size() ? "," : "");
        ends.emplace_back(members[index].first, text.size());
    }
    text += "}";
    const std::size_t kept = static_cast<std::size_t>(static_cast<double>(text.size()) * cutAt);
    fs::remove(folder.Path() + "/prefs.db");
    fs::remove_all(SavedSet::FolderOf(folder.Path())); // As an earlier build had none.
    Files::Replace(folder.Path() + "/prefs.json", text.substr(0, kept));

    Launch{folder.Path()}.Play([&](Seat& seat) {
        seat.game->Open();
        Veteran::ReachMenu(seat);
        fmt::print("{}: {}\n", name, Notices::All().empty() ? "" : Notices::All().front());
    });
    const Shared<Holdings> found;
    Launch{folder.Path()}.Play([&](Seat& seat) {
        seat.game->Open();
        *found = ReadHoldings();
    });
    const StoredPrefs before = saved.prefs.Lines(), after = found->prefs.Lines();
    std::vector<std::string> lost;
    for (const auto& [key, end] : ends) {
        if (end >= kept || !before.contains(key)) continue; // Cut off, or changed by every start.
        const auto carried = after.find(key);
        if (carried == after.end() || carried->second != before.at(key))
            lost.push_back(key + "=" + (carried == after.end() ? "missing" : carried->second));
    }
    Require(lost.empty(), fmt::format("Of {} settings, {} were not carried over: {}", ends.size(), lost.size(),
                                      fmt::join(lost, ", ")));
    Require(found->coins == saved.coins, "His coins have changed.");
}

/// The names that the game writes under, or reads its sets from, as links to a file outside the data folder.
void LinkOut(const std::string& name, const std::string& linked) {
    const TemporaryFolder folder, outside;
    SaveVeteranWithCopy(folder.Path());
    const std::string target = outside.Path() + "/keep";
    Files::Replace(target, "not the game's");
    std::string link = folder.Path() + "/" + linked;
    if (linked == "copies") {
        fs::remove_all(SavedSet::FolderOf(folder.Path()));
    } else if (linked.starts_with("copies/")) {
        int newest = -1;
        for (const fs::directory_entry& set : fs::directory_iterator(SavedSet::FolderOf(folder.Path()))) {
            const std::string number = set.path().filename().string();
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
                newest = std::max(newest, std::stoi(number));
        }
        Require(newest >= 0, "The start made no set.");
        link = SavedSet::FolderOf(folder.Path()) + "/" + std::to_string(newest + 1) + ".new";
    }
    fs::create_symlink(linked.starts_with("copies/") ? outside.Path() : target, link);
    const auto outsideBefore = EverythingIn(outside.Path());
    for (const bool damaged : {false, true}) {
        if (damaged) Scribble(folder.Path() + "/prefs.db");
        const std::string refusal = Launch{folder.Path()}.RefusalAtStart();
        if (!refusal.empty()) fmt::print("{}: {}\n", name, refusal);
        const auto outsideAfter = EverythingIn(outside.Path());
        Require(outsideAfter == outsideBefore,
                std::string("A ") + (damaged ? "damaged" : "clean") +
                    " start wrote outside the data folder: " + ChangesBetween(outsideBefore, outsideAfter));
    }
}

} // namespace

std::vector<WrongState> SetFindings() {
    std::vector<WrongState> cases;
    for (const char* linked :
         {"prefs.db.new", "korvan.db.new", "BgTimer.db.new", "korvan.db.newer.new", "prefs.db.damaged.new",
          "korvan.db.restore", "prefs.db.restore", "BgTimer.db.restore", "restoring", "copies", "copies/next.new"}) {
        const std::string name = std::string(linked) + " is a link out of the folder";
        cases.push_back({name, [=](const std::string&) { LinkOut(name, linked); }});
    }
    const auto lost = [](std::string name, std::vector<std::string> statements) {
        return WrongState{name, [=](const std::string& shots) { PlayRowsLost(statements, shots, name); }};
    };
    cases.push_back(lost("table Props dropped beside a set", {"DROP TABLE Props"}));
    cases.push_back(lost("table Boxer dropped beside a set", {"DROP TABLE Boxer"}));
    cases.push_back(lost("table Career dropped beside a set", {"DROP TABLE Career"}));
    cases.push_back(
        lost("the player's numbers unreadable beside a set", {"UPDATE Player SET Power = 'strong', Health = NULL"}));
    for (const char* table : {"Help", "Bucks"}) {
        const std::string name = std::string("table ") + table + " emptied after play";
        cases.push_back({name, [=](const std::string&) { ContentEmptied(table, name); }});
    }
    cases.push_back({"prefs.db deleted beside a set",
                     [](const std::string& shots) { SettingsLost(true, shots, "prefs.db deleted beside a set"); }});
    cases.push_back({"prefs.db deleted beside a saved game without a set", [](const std::string& shots) {
                         SettingsLost(false, shots, "prefs.db deleted beside a saved game without a set");
                     }});
    cases.push_back({"damage at 25 starts", [](const std::string&) { DamageAtEveryStart("damage at 25 starts"); }});
    const auto earlier = [](std::string name, std::string odd, double cutAt = 1) {
        return WrongState{name, [=](const std::string&) { OddEarlierFile(odd, cutAt, name); }};
    };
    cases.push_back(earlier("prefs.json with 1e400", R"("odd": 1e400)"));
    cases.push_back(earlier("prefs.json with the bytes FF FE in a string", "\"odd\": \"a\xff\xfe"
                                                                           "b\""));
    cases.push_back(earlier("prefs.json with 100,000 nested brackets",
                            "\"odd\": " + std::string(100'000, '[') + std::string(100'000, ']')));
    cases.push_back(earlier("prefs.json cut in half", "", 0.5));
    return cases;
}

} // namespace Zembra::Korvan
