// Kills the game while it stores something, and looks at what the next start finds: see docs/trials.md.

#include "framework/Events/EventManager.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Boxer/BoxerController.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameManager.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Utils/R.h"
#include "host/core/Notices.h"
#include "players/Census.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
#include "trial/Holdings.h"
#include "trial/StartTrials.h"
#include "trial/Trial.h"

#include <CLI/App.hpp>
#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <span>

namespace Zembra::Korvan {
namespace {

using Duration = std::chrono::nanoseconds;

void SpendEnergy(Seat& seat) {
    KorvanPref::GetInstance().energyCurrent -= 1;
    seat.game->RunFrame();
}

void ReachAchievement(Seat& seat) {
    KorvanAchievement::GetInstance().oneGameSec = 300;
    seat.game->Step(Seat::settlingSeconds);
}

/// The daily bonus is open, as it opens by itself, with the first day to claim.
void ReachDailyBonus(Seat& seat) {
    seat.Press("btn_mm_dailybonus");
}

void ReachTutorialGift(Seat& seat) {
    for (const char* key : {PrefKeys::tutorialGiftTaken, PrefKeys::newtutorialProfile}) Prefs::Delete(key);
    seat.game->RunFrame();
}

/// From the main menu to a career bout that the veteran has won, a moment before its result board appears.
void ReachBoardOfWin(Seat& seat) {
    Veteran::EnterCareerBout(seat);
    const auto isOver = std::make_shared<bool>(false);
    EventManager::GetInstance().Register<GameEvent>([isOver](const GameEvent& event) {
        if (event.eventType == GameEvent::GameOver) *isOver = true;
    });
    seat.WaitUntil("the bout", [] { return KorvanGameInfo::GetInstance().gameState == GameState::Playing; });
    BoxerController& opponent = *KorvanGameInfo::GetInstance().player2BoxerController;
    opponent.boxerInfo->SetCurrentHealth(0);
    opponent.recoverScale = 0;
    seat.WaitUntil("the bout's end", [&] { return *isOver; });
    constexpr double margin = 1;
    seat.game->Step(GameManager::TIME_TO_OVER - margin);
}

void AwaitBoard(Seat& seat) {
    seat.WaitUntil("the result board", [] { return Seat::CanPress("btn100"); });
}

/// A veteran's way from the main menu to a button that stores something.
struct Errand {
    const char* name;
    void (*prepare)(Seat&);
    std::vector<const char*> presses; ///< The last is that button. None for the first start, from an empty folder.
    void (*store)(Seat&) = nullptr;   ///< In place of the last press, the frames that store it of themselves.
    const char* startsIn = R::Scene::KorvanMainMenu; ///< The scene in which the next launch begins.

    bool IsFirstStart() const { return presses.empty() && !store; }
};

const Errand errands[] = {
    {"first start", nullptr, {}},
    {"career advance", ReachBoardOfWin, {}, AwaitBoard},
    {"achievement", ReachAchievement, {"btn_mm_achieve", "KorvanAchievementEvent000/btn_claim"}},
    {"daily bonus", ReachDailyBonus, {"day1"}},
    {"tutorial gift", ReachTutorialGift, {"btn_mm_profile", "btn_tutorialgift"}, nullptr, R::Scene::KorvanBoxer},
    {"double rewards", nullptr, {"btn12", "Props000/btn101"}},
    {"second slot", nullptr, {"btn_mm_gym", "ragepunch++", "btn_unlock"}},
    {"energy", SpendEnergy, {"btn_mm_quickplay", "btnenerger", "btnenergy"}},
    {"all skills", nullptr, {"btn12", "Props004/btn101"}},
    {"item", nullptr, {"btn_mm_profile", "beltframe02", "Props001/btn10"}},
    {"double energy", nullptr, {"btn12", "Props001/btn101"}},
    {"gym pass", nullptr, {"btn12", "Props002/btn101"}},
    {"attribute point", nullptr, {"btn_mm_gym", "addexp04"}},
    {"rage punch", nullptr, {"btn_mm_gym", "skill01", "arrowright", "RagePunch001/btn31"}},
    {"ring", nullptr, {"btn_mm_quickplay", "arrows01r", "btn_ss_next", "btn_lockedring"}},
    {"boxer", nullptr, {"btn_mm_quickplay", "btn_ss_next", "arrows05", "locked2", "btn_lockedboxer"}},
    {"championship", nullptr, {"btn_mm_career", "arrows01", "career_next", "btn_lockedcareer"}},
    {"limited offer", nullptr, {"btn_mm_limited", "btnbuylimited"}},
};

/// What a launch tells of its errand.
struct Witness {
    Holdings before, after;
    Duration took{};       ///< The frame that stores it, or the first start.
    bool wasShown = false; ///< That frame has ended.
};

/// Runs the errand. Given a `killAfter`, the process dies that long after the step that stores has begun.
void Run(const Errand& errand, Seat& seat, Witness& witness, std::optional<Duration> killAfter) {
    if (!errand.IsFirstStart()) {
        Veteran::Save(0);
        seat.game->Open();
        Veteran::ReachMenu(seat);
        if (errand.prepare) errand.prepare(seat);
        const std::size_t walked = errand.store ? errand.presses.size() : errand.presses.size() - 1;
        for (const char* button : std::span(errand.presses).first(walked)) seat.Press(button);
        if (!errand.store) {
            seat.WaitUntil(errand.presses.back(), [&] { return Seat::CanPress(errand.presses.back()); });
            seat.game->Step(Seat::settlingSeconds);
            seat.game->Down(Seat::Topmost(Driver::Look().buttons, errand.presses.back())->point);
        }
        witness.before = ReadHoldings();
    }

    const auto start = std::chrono::steady_clock::now();
    if (killAfter) KillMeAfter(*killAfter);
    if (errand.IsFirstStart()) {
        seat.game->Open();
    } else if (errand.store) {
        errand.store(seat);
    } else {
        seat.game->Up();
    }
    witness.took = std::chrono::steady_clock::now() - start;
    witness.wasShown = true;
    while (killAfter) pause();
    witness.after = ReadHoldings();
}

/// Starts the game on what a kill has left. Answers how far the errand had come, and throws when that is unsound.
std::string Judge(const Errand& errand, Seat& seat, const Witness& whole, bool wasShown) {
    seat.game->Open();
    const Holdings found = ReadHoldings();
    if (errand.IsFirstStart()) {
        seat.WaitForScene(R::Scene::KorvanPlaying);
    } else if (errand.startsIn == std::string(R::Scene::KorvanMainMenu)) {
        Veteran::ReachMenu(seat);
    } else {
        seat.WaitForScene(errand.startsIn);
    }
    if (!Notices::All().empty()) throw std::runtime_error("The player was told: " + Notices::All().front());

    if (found == whole.after) return wasShown ? "all stored and shown" : "all stored";
    if (found == whole.before && !wasShown) return "nothing stored";
    throw std::runtime_error(fmt::format("Found  {}\nbefore {}\nafter  {}\nprefs beside before: {}\nbeside after: {}",
                                         found.ToString(), whole.before.ToString(), whole.after.ToString(),
                                         found.PrefsBeside(whole.before), found.PrefsBeside(whole.after)));
}

bool WasWriting(const std::string& folder) {
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [](const auto& file) {
        return file.path().extension() == ".db-journal" || file.path().string().find("-mj") != std::string::npos;
    });
}

/// The errand without a kill, which the others are held against.
Witness Rehearse(const Errand& errand, const TrialOptions& options) {
    const Shared<Witness> witness;
    if (options.PlayInOwnProcess([&](Seat& seat) { Run(errand, seat, *witness, std::nullopt); }) != 0 ||
        witness->before == witness->after) {
        throw std::runtime_error(fmt::format("The errand \"{}\" came to nothing: {} before {}", errand.name,
                                             witness->after.ToString(), witness->before.ToString()));
    }
    return *witness;
}

/// Answers whether the game came through.
bool KillOnce(const Errand& errand, TrialOptions options, Witness& whole, Duration delay, Census& outcomes) {
    const TemporaryFolder folder;
    options.dataFolder = folder.Path();
    const Shared<Witness> witness;
    const int status = options.PlayInOwnProcess([&](Seat& seat) { Run(errand, seat, *witness, delay); });
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return false;
    if (witness->wasShown) whole.took = witness->took; // The machine is quicker than it was.
    if (WasWriting(folder.Path())) outcomes.Add("(in the midst of a write)");
    return options.PlayInOwnProcess([&](Seat& seat) { outcomes.Add(Judge(errand, seat, whole, witness->wasShown)); }) ==
           0;
}

} // namespace

Trial DeclareKills(CLI::App& command) {
    struct Options : TrialOptions {
        std::size_t kills = 200, startKills = 48;
    };
    const auto options = std::make_shared<Options>();
    command.add_option("--seed", options->seed, "The seed of the game and of the moments (default 1)");
    command.add_option("--count", options->kills, "How many kills, shared among the errands (default 200)");
    command.add_option("--starts", options->startKills,
                       "How many kills of starts that restore the copies or make them (default 48)");

    return [options] {
        constexpr double latestShare = 1.5;
        std::mt19937_64 dice(options->seed);
        std::uniform_real_distribution<double> share(0, latestShare);
        int failures = 0;
        for (std::size_t index = 0; index < std::min(std::size(errands), options->kills); ++index) {
            const Errand& errand = errands[index];
            Witness whole = Rehearse(errand, *options);
            const Shared<Census> outcomes;
            for (std::size_t kill = index; kill < options->kills; kill += std::size(errands)) {
                const auto delay = std::chrono::duration_cast<Duration>(whole.took * share(dice));
                if (KillOnce(errand, *options, whole, delay, *outcomes)) continue;
                outcomes->Add("FAILED");
                ++failures;
            }
            fmt::print("{:<16} {}\n", errand.name, outcomes->ToString());
        }
        fmt::print("{} of {} kills did harm\n", failures, options->kills);
        failures += KillStarts(options->seed, options->startKills);
        return failures == 0 ? 0 : 1;
    };
}

} // namespace Zembra::Korvan
