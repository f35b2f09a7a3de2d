// Kills and full disks in the midst of the starts that restore the set of copies and that make one: see
// docs/trials.md.

#include "trial/StartTrials.h"

#include "game/Utils/R.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"
#include "host/core/Refusal.h"
#include "host/prefs/SavedSet.h"
#include "players/Census.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/Holdings.h"
#include "trial/Launch.h"
#include "trial/WriteBudget.h"

#include <fmt/format.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <random>
#include <set>

namespace Zembra::Korvan {
namespace {

namespace fs = std::filesystem;
using Duration = std::chrono::nanoseconds;

/// What the veteran takes after the start that made the set.
struct Claim {
    const char* name;
    std::vector<const char*> presses;
};

const Claim claims[] = {
    {"daily bonus", {"btn_mm_dailybonus", "day1"}},
    {"three specials", {"btn12", "Props000/btn101", "Props001/btn101", "Props002/btn101"}},
};

/// What befalls the saved files when the game is closed, as disks and people do it.
struct Harm {
    const char* name;
    void (*befall)(const std::string& folder);
};

const Harm harms[] = {
    {"prefs.db scribbled", [](const std::string& folder) { Scribble(folder + "/prefs.db"); }},
    {"korvan.db scribbled", [](const std::string& folder) { Scribble(folder + "/korvan.db"); }},
    {"prefs.db of 0 bytes", [](const std::string& folder) { fs::resize_file(folder + "/prefs.db", 0); }},
    {"korvan.db of 0 bytes", [](const std::string& folder) { fs::resize_file(folder + "/korvan.db", 0); }},
    {"BgTimer.db of 0 bytes", [](const std::string& folder) { fs::resize_file(folder + "/BgTimer.db", 0); }},
    {"prefs.db deleted", [](const std::string& folder) { fs::remove(folder + "/prefs.db"); }},
    {"korvan.db deleted", [](const std::string& folder) { fs::remove(folder + "/korvan.db"); }},
};

/// The start that is cut short, and what comes before and after it.
enum class Kind {
    Restoring, ///< The files are harmed, and the start puts the set back.
    Copying    ///< The start makes a new set of sound files, and the harm comes after it.
};

constexpr const char* NameOf(Kind kind) {
    return kind == Kind::Restoring ? "restoring start" : "copying start";
}

/// A veteran's folder in which a start has made a set and the veteran has then taken his claim: the state of each.
class History {
public:
    explicit History(const Claim& claim) {
        SaveVeteran(folder.Path());
        const Shared<Holdings> atStart, afterClaim;
        Launch{folder.Path()}.Play([&](Seat& seat) {
            seat.game->Open();
            *atStart = ReadHoldings();
            Veteran::ReachMenu(seat);
            for (const char* button : claim.presses) seat.Press(button);
            seat.game->Step(Seat::settlingSeconds);
            *afterClaim = ReadHoldings();
        });
        Require(*atStart != *afterClaim, fmt::format("The claim \"{}\" came to nothing.", claim.name));
        states = {*atStart, *afterClaim};
    }

    const std::string& Folder() const { return folder.Path(); }
    const Holdings& AtSet() const { return states[0]; }
    const Holdings& AfterClaim() const { return states[1]; }

    /// Which of the two states `found` is; throws, telling how it differs, when it is neither.
    std::string Place(const Holdings& found) const {
        if (found == states[0]) return "the set's state";
        if (found == states[1]) return "the claim's state";
        const auto sideOf = [&](auto part) {
            const bool before = part(found) == part(states[0]), after = part(found) == part(states[1]);
            return before && after ? "either" : before ? "before" : after ? "after" : "neither";
        };
        const std::string balances = sideOf([](const Holdings& each) { return std::pair(each.coins, each.bucks); });
        // A claim's mark and a special's effect are preferences.
        const std::string marks = sideOf([](const Holdings& each) { return each.prefs; });
        const std::string goods = sideOf([](const Holdings& each) { return each.Goods(); });
        throw std::runtime_error(fmt::format(
            "neither state: balances as {} the claim, its marks as {} it, goods as {} it\nfound  {}\nset    {}\nclaim  "
            "{}\nprefs beside the set's: {}\nbeside the claim's: {}",
            balances, marks, goods, found.ToString(), states[0].ToString(), states[1].ToString(),
            found.PrefsBeside(states[0]), found.PrefsBeside(states[1])));
    }

private:
    TemporaryFolder folder;
    std::array<Holdings, 2> states;
};

/// The start, from the engine's first step to the main menu, in this process.
void StartToMenu(Seat& seat, const std::string& folder) {
    if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
    seat.game.emplace(EngineOptions{.dataFolder = folder, .seed = 1, .wallStart = Seat::firstMorning});
    seat.game->Open();
    seat.WaitForScene(R::Scene::KorvanMainMenu);
    seat.WaitUntil("the menu", [] { return Seat::CanPress("btn_mm_career") || Seat::CanPress("close_dailybonus"); });
}

/// A start with room on what came before, to the main menu and its pop-ups. Answers where it found the veteran, and
/// whether he was told of anything.
std::pair<std::string, bool> StartAfter(const History& history, const std::string& folder) {
    const Shared<Holdings> found;
    const Shared<bool> told;
    Launch{folder}.Play([&](Seat& seat) {
        seat.game->Open();
        *found = ReadHoldings();
        Veteran::ReachMenu(seat);
        *told = !Notices::All().empty();
    });
    return {history.Place(*found), *told};
}

/// How far a start had come, by what it left in the folder. "Other changes" are those of the start's own, as an
/// engine opens its files, before or after a set.
std::string PhaseOf(const std::string& folder, const std::map<std::string, std::string>& before, bool menuShown) {
    if (menuShown) return "after the menu showed";
    if (fs::exists(folder + "/restoring")) return "in the restore's renames";
    const std::map<std::string, std::string> now = EverythingIn(folder);
    if (std::ranges::any_of(now, [](const auto& file) { return file.first.ends_with(".restore"); }))
        return "copying the set back";
    if (std::ranges::any_of(now, [](const auto& file) { return file.first.find(".new/") != std::string::npos; }))
        return "making a set";
    if (now == before) return "before any change";
    const auto isNew = [&](const std::string& part) {
        return std::ranges::any_of(now, [&](const auto& file) {
            return file.first.find(part) != std::string::npos && !before.contains(file.first);
        });
    };
    if (isNew(".damaged")) return "after the restore";
    if (isNew("copies/")) return "after the set was made";
    return "after other changes";
}

/// The moments of a start: how long it takes to reach the menu, measured on the machine's clock.
Duration MeasureStart(const std::string& folder) {
    const Shared<Duration> took;
    Require(InOwnProcess([&] {
                Seat seat;
                const auto begun = std::chrono::steady_clock::now();
                StartToMenu(seat, folder);
                *took = std::chrono::steady_clock::now() - begun;
                return Faults::All().empty();
            }) == 0,
            "The start that was measured failed.");
    return *took;
}

class StartKiller {
public:
    StartKiller(std::uint64_t seed) : dice(seed) {
        for (const Claim& claim : claims) histories.push_back(std::make_unique<History>(claim));
    }

    /// Answers whether the game came through.
    bool KillOnce(Kind kind, std::size_t claim, const Harm& harm, Census& outcomes) {
        const History& history = *histories[claim];
        const TemporaryFolder folder;
        CopyFolder(history.Folder(), folder.Path());
        if (kind == Kind::Restoring) harm.befall(folder.Path());

        Duration& span = spans[{kind, harm.name}];
        if (span == Duration{}) {
            const TemporaryFolder rehearsal;
            CopyFolder(folder.Path(), rehearsal.Path());
            span = MeasureStart(rehearsal.Path());
            fmt::print("{}, {}: the start takes {:.1f} ms to the menu\n", NameOf(kind), harm.name,
                       std::chrono::duration<double, std::milli>(span).count());
        }
        constexpr double latestShare = 1.1;
        const auto delay =
            std::chrono::duration_cast<Duration>(span * std::uniform_real_distribution<double>(0, latestShare)(dice));

        const std::map<std::string, std::string> before = EverythingIn(folder.Path());
        const Shared<bool> menuShown;
        const int status = InOwnProcess([&]() -> bool {
            KillMeAfter(delay);
            Seat seat;
            StartToMenu(seat, folder.Path());
            *menuShown = true;
            for (;;) pause();
        });
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fmt::print("FAILED: {}, {}, {}: the start that was to be killed ended with status {}\n", NameOf(kind),
                       claims[claim].name, harm.name, status);
            return false;
        }
        outcomes.Add(fmt::format("killed {}", PhaseOf(folder.Path(), before, *menuShown)));
        if (kind == Kind::Copying) harm.befall(folder.Path());
        try {
            const auto [place, told] = StartAfter(history, folder.Path());
            outcomes.Add("found " + place);
            if (told) outcomes.Add("told");
            return true;
        } catch (const std::exception& error) {
            fmt::print("FAILED: {}, {}, {}, killed after {:.1f} ms: {}\n", NameOf(kind), claims[claim].name, harm.name,
                       std::chrono::duration<double, std::milli>(delay).count(), error.what());
            return false;
        }
    }

private:
    std::mt19937_64 dice;
    std::vector<std::unique_ptr<History>> histories;
    std::map<std::pair<Kind, std::string>, Duration> spans;
};

/// What a start on a nearly full disk did.
struct BudgetedStart {
    std::int64_t written = 0;
    bool reachedMenu = false;
    std::array<char, 512> refusal{};
};

BudgetedStart StartWithin(const std::string& folder, std::optional<std::int64_t> budget) {
    const Shared<BudgetedStart> outcome;
    InOwnProcess([&] {
        WriteBudget::Install();
        WriteBudget::Arm(budget);
        try {
            Seat seat;
            StartToMenu(seat, folder);
            outcome->reachedMenu = true;
        } catch (const std::exception& error) {
            fmt::format_to_n(outcome->refusal.data(), outcome->refusal.size() - 1, "{}",
                             Refusal::Reason().value_or(error.what()));
        }
        outcome->written = WriteBudget::Written();
        return true; // The disk stays full to the end of the launch.
    });
    return *outcome;
}

/// Files that a start made or changed although it had no room: what was written around the budget.
std::vector<std::string> WrittenAround(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) {
    std::set<std::string> known;
    for (const auto& [name, bytes] : before) known.insert(bytes);
    std::vector<std::string> around;
    for (const auto& [name, bytes] : after) {
        if (!bytes.empty() && !known.contains(bytes))
            around.push_back(fmt::format("{} ({} bytes)", name, bytes.size()));
    }
    return around;
}

/// The file that a harm befalls.
std::string FileOf(const Harm& harm) {
    const std::string name = harm.name;
    return name.substr(0, name.find(' '));
}

/// A harmed file beside a set, after a claim: the start tells of it and goes back to the set, where the claim can be
/// taken once more; the start after it makes a set of that, and the same harm then costs nothing.
void RestoreOnce(const Claim& claim, const Harm& harm, const std::string& shotFolder, const std::string& name) {
    const History history(claim);
    const std::string& folder = history.Folder();
    harm.befall(folder);
    const Shared<Holdings> restored, claimedAgain;
    Launch{folder}.Play([&](Seat& seat) {
        seat.game->Open();
        *restored = ReadHoldings();
        AwaitNotice(seat, {FileOf(harm)});
        Shot(shotFolder, name);
        Veteran::ReachMenu(seat); // Not sent back into the lessons.
        for (const char* button : claim.presses) seat.Press(button);
        seat.game->Step(Seat::settlingSeconds);
        *claimedAgain = ReadHoldings();
    });
    Require(*restored == history.AtSet(), "The start after the harm found " + history.Place(*restored) + ".");
    Require(*claimedAgain == history.AfterClaim(), "The claim taken again gave " + history.Place(*claimedAgain) + ".");
    for (int start = 1; start <= 2; ++start) {
        if (start == 2) harm.befall(folder);
        const auto [place, told] = StartAfter(history, folder);
        Require(place == "the claim's state",
                fmt::format("Start {} after the claim was taken again found {}.", start, place));
        Require(told == (start == 2), fmt::format("Start {} was {}told of the harm.", start, told ? "" : "not "));
    }
}

/// The generations of the sets in a data folder, oldest first.
std::vector<int> GenerationsIn(const std::string& folder) {
    std::vector<int> generations;
    if (!fs::is_directory(SavedSet::FolderOf(folder))) return generations;
    for (const fs::directory_entry& set : fs::directory_iterator(SavedSet::FolderOf(folder))) {
        const std::string number = set.path().filename().string();
        if (std::ranges::all_of(number, [](char each) { return std::isdigit(static_cast<unsigned char>(each)); }))
            generations.push_back(std::stoi(number));
    }
    std::ranges::sort(generations);
    return generations;
}

std::string SetFolder(const std::string& folder, int generation) {
    return SavedSet::FolderOf(folder) + "/" + std::to_string(generation);
}

/// A newer set whose korvan.db is an earlier start's, as a start that stopped between two copies could leave if its
/// list were not checked: it must not be used, and a harmed file goes back to the sound set whole.
void MixedSet(const std::string& name) {
    const History history(claims[0]);
    const std::string& folder = history.Folder();
    const std::vector<int> first = GenerationsIn(folder);
    Require(first.size() == 1, fmt::format("The start left {} sets, not one.", first.size()));
    const std::string earlierHalf = Files::Read(SetFolder(folder, first.back()) + "/korvan.db").value();
    const auto [atClaim, quiet] = StartAfter(history, folder); // Makes a set of the claim.
    Require(atClaim == "the claim's state" && !quiet, "The start after the claim found " + atClaim + ".");
    const std::vector<int> second = GenerationsIn(folder);
    Require(second.size() == 1 && second.back() > first.back(), "The start after the claim made no new set.");
    const std::string mixed = SetFolder(folder, second.back() + 1);
    fs::create_directory(mixed);
    CopyFolder(SetFolder(folder, second.back()), mixed);
    Files::Replace(mixed + "/korvan.db", earlierHalf);
    Scribble(folder + "/prefs.db");
    const auto [place, told] = StartAfter(history, folder);
    Require(told, "The harmed start said nothing.");
    Require(place == "the claim's state", "The harmed start found " + place + ".");
    fmt::print("{}: went back to set {}, not to {}\n", name, second.back(), second.back() + 1);
}

} // namespace

std::vector<WrongState> StartFindings() {
    const auto restore = [](std::string name, const Claim& claim, const Harm& harm) {
        return WrongState{name,
                          [=, &claim, &harm](const std::string& shots) { RestoreOnce(claim, harm, shots, name); }};
    };
    std::vector<WrongState> cases = {restore("the daily bonus, then prefs.db scribbled", claims[0], harms[0]),
                                     restore("three specials, then korvan.db scribbled", claims[1], harms[1]),
                                     {"a newer set that disagrees with its list", [](const std::string&) {
                                          MixedSet("a newer set that disagrees with its list");
                                      }}};
    for (const Harm& harm : harms) {
        if (std::string(harm.name).ends_with("of 0 bytes"))
            cases.push_back(restore("the daily bonus, then " + std::string(harm.name), claims[0], harm));
    }
    return cases;
}

int KillStarts(std::uint64_t seed, std::size_t kills) {
    if (kills == 0) return 0;
    StartKiller killer(seed);
    std::map<Kind, Census> outcomes;
    int failures = 0;
    const std::size_t combinations = std::size(claims) * std::size(harms);
    for (std::size_t kill = 0; kill < kills; ++kill) {
        const Kind kind = kill % 2 == 0 ? Kind::Restoring : Kind::Copying;
        const std::size_t combination = (kill / 2) % combinations;
        const std::size_t claim = combination % std::size(claims);
        const Harm& harm = harms[combination / std::size(claims)];
        if (!killer.KillOnce(kind, claim, harm, outcomes[kind])) {
            ++failures;
            outcomes[kind].Add("FAILED");
        }
    }
    for (const auto& [kind, census] : outcomes) fmt::print("{:<16} {}\n", NameOf(kind), census.ToString());
    fmt::print("{} of {} kills of starts did harm\n", failures, kills);
    return failures;
}

int SweepStartBudgets(std::int64_t step) {
    int failures = 0;
    const Claim& claim = claims[0];
    const Harm& harm = harms[0];
    const History history(claim);
    for (const Kind kind : {Kind::Restoring, Kind::Copying}) {
        const auto prepared = [&](const TemporaryFolder& folder) {
            CopyFolder(history.Folder(), folder.Path());
            if (kind == Kind::Restoring) harm.befall(folder.Path());
        };
        std::int64_t written = 0;
        {
            const TemporaryFolder folder;
            prepared(folder);
            const BudgetedStart whole = StartWithin(folder.Path(), std::nullopt);
            Require(whole.reachedMenu, std::string("The start with room failed: ") + whole.refusal.data());
            written = whole.written;
        }
        const std::int64_t every = step > 0 ? step : std::max<std::int64_t>(1, written / 16);
        Census outcomes;
        int budgets = 0;
        for (std::int64_t bytes = 0; bytes <= written; bytes += every) {
            ++budgets;
            const TemporaryFolder folder;
            prepared(folder);
            const std::map<std::string, std::string> before = EverythingIn(folder.Path());
            const BudgetedStart attempt = StartWithin(folder.Path(), bytes);
            outcomes.Add(attempt.reachedMenu ? "went on" : "refused");
            if (bytes == 0) {
                for (const std::string& file : WrittenAround(before, EverythingIn(folder.Path())))
                    fmt::print("{}: with no room, the start wrote {}\n", NameOf(kind), file);
            }
            if (kind == Kind::Copying) harm.befall(folder.Path());
            try {
                const auto [place, told] = StartAfter(history, folder.Path());
                outcomes.Add("found " + place);
            } catch (const std::exception& error) {
                fmt::print("FAILED: {} with room for {} bytes{}: {}\n", NameOf(kind), bytes,
                           attempt.reachedMenu ? "" : std::string(" (refused: ") + attempt.refusal.data() + ")",
                           error.what());
                outcomes.Add("FAILED");
                ++failures;
            }
        }
        fmt::print("{} on a full disk: {} writes {} bytes; {} budgets, {}\n", NameOf(kind), harm.name, written, budgets,
                   outcomes.ToString());
    }
    return failures;
}

} // namespace Zembra::Korvan
