// Kills the game while it stores something, and looks at what the next start finds: see docs/trials.md.

#include "game/Career/CareerManager.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/core/Notices.h"
#include "players/Census.h"
#include "players/OwnProcess.h"
#include "players/Veteran.h"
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

/// What the player has, as it is stored. No errand takes any of the goods away.
struct Holdings {
    int coins = 0, bucks = 0;
    int items = 0, abilities = 0, rings = 0, boxers = 0, championships = 0, attributes = 0, slots = 0, energy = 0;
    int specialsAtWork = 0, bouts = 0, careerBouts = 0;

    auto Goods() const {
        return std::array{items, abilities, rings,          boxers, championships, attributes,
                          slots, energy,    specialsAtWork, bouts,  careerBouts};
    }
    bool operator==(const Holdings&) const = default;
    std::string ToString() const { return fmt::format("{} {} | {}", coins, bucks, fmt::join(Goods(), " ")); }
};

template <class Row, class Test>
int Count(Test test) {
    const auto passes = [&](const std::shared_ptr<Row>& row) { return std::invoke(test, *row); };
    return static_cast<int>(std::ranges::count_if(KorvanSqlite::GetInstance().SelectAll<Row>(), passes));
}

Holdings ReadHoldings() {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const KorvanPref& pref = KorvanPref::GetInstance();
    const std::shared_ptr<Player> player = database.GetPlayer();
    return {.coins = database.GetCoins(),
            .bucks = database.GetBucks(),
            .items = Count<Props>(&Props::Own),
            .abilities = Count<Skill>(&Skill::Own) + Count<RagePunch>(&RagePunch::Own),
            .rings = Count<Scene>(std::not_fn(&Scene::Locked)),
            .boxers = Count<Boxer>(std::not_fn(&Boxer::Locked)),
            .championships = Count<Career>([](const Career& row) { return row.State != "Unavailable"; }),
            .attributes = static_cast<int>(player->Power + player->Stamina + player->Health),
            .slots = Prefs::GetInt(PrefKeys::skilllocked, 1) == 0,
            .energy = pref.energyCurrent,
            .specialsAtWork =
                (pref.coefPlayReward > 1) + (pref.coefTrainingCost < 1) + pref.coefTrainingTimes + pref.energyMax,
            .bouts = player->Win + player->Lose,
            .careerBouts = CareerManager(database.GetCareers().front()).NextOpponentIndex()};
}

void SpendEnergy(Seat& seat) {
    KorvanPref::GetInstance().energyCurrent -= 1;
    seat.game->RunFrame();
}

/// A veteran's way from the main menu to a button that stores something.
struct Errand {
    const char* name;
    void (*prepare)(Seat&);
    std::vector<const char*> presses; ///< The last is that button. None for the first start, from an empty folder.
};

const Errand errands[] = {
    {"first start", nullptr, {}},
    {"career advance", Veteran::FightInCareer, {"btn100", "close_rate"}},
    {"double rewards", nullptr, {"btn12", "Props000/btn101"}},
    {"second slot", nullptr, {"btn_mm_gym", "ragepunch++", "btn_unlock"}},
    {"energy", SpendEnergy, {"btn_mm_quickplay", "btnenerger", "btnenergy"}},
    {"all skills", nullptr, {"btn12", "Props004/btn101"}},
    {"item", nullptr, {"btn_mm_profile", "beltframe02", "Props001/btn10"}},
    {"double energy", nullptr, {"btn12", "Props001/btn101"}},
    {"attribute point", nullptr, {"btn_mm_gym", "addexp04"}},
    {"rage punch", nullptr, {"btn_mm_gym", "skill01", "arrowright", "RagePunch001/btn31"}},
    {"ring", nullptr, {"btn_mm_quickplay", "arrows01r", "btn_ss_next", "btn_lockedring"}},
    {"boxer", nullptr, {"btn_mm_quickplay", "btn_ss_next", "arrows05", "locked2", "btn_lockedboxer"}},
    {"championship", nullptr, {"btn_mm_career", "arrows01", "career_next", "btn_lockedcareer"}},
    {"limited offer", nullptr, {"btn_mm_limited", "btnbuylimited"}},
};

void KillMeAfter(Duration delay) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    const std::lldiv_t time = std::lldiv(delay.count() + 1, std::nano::den);
    const itimerspec once{.it_value = {time.quot, time.rem}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &once, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot set a timer");
}

/// What a launch tells of its errand.
struct Witness {
    Holdings before, after;
    Duration took{};       ///< The frame that stores it, or the first start.
    bool wasShown = false; ///< That frame has ended.
};

/// Runs the errand. Given a `killAfter`, the process dies that long after the step that stores has begun.
void Run(const Errand& errand, Seat& seat, Witness& witness, std::optional<Duration> killAfter) {
    if (!errand.presses.empty()) {
        Veteran::Save(0);
        seat.game->Open();
        Veteran::ReachMenu(seat);
        if (errand.prepare) errand.prepare(seat);
        for (const char* button : std::span(errand.presses).first(errand.presses.size() - 1)) seat.Press(button);
        seat.WaitUntil(errand.presses.back(), [&] { return Seat::CanPress(errand.presses.back()); });
        seat.game->Step(Seat::settlingSeconds);
        seat.game->Down(Seat::Topmost(Driver::Look().buttons, errand.presses.back())->point);
        witness.before = ReadHoldings();
    }

    const auto start = std::chrono::steady_clock::now();
    if (killAfter) KillMeAfter(*killAfter);
    errand.presses.empty() ? seat.game->Open() : seat.game->Up();
    witness.took = std::chrono::steady_clock::now() - start;
    witness.wasShown = true;
    while (killAfter) pause();
    witness.after = ReadHoldings();
}

/// Starts the game on what a kill has left. Answers how far the errand had come, and throws when that is unsound.
std::string Judge(const Errand& errand, Seat& seat, const Witness& whole, bool wasShown) {
    seat.game->Open();
    const Holdings found = ReadHoldings();
    errand.presses.empty() ? seat.WaitForScene(R::Scene::KorvanPlaying) : Veteran::ReachMenu(seat);
    if (!Notices::All().empty()) throw std::runtime_error("The player was told: " + Notices::All().front());

    if (found == whole.after) return wasShown ? "all stored and shown" : "all stored";
    const bool isPaid = found.coins != whole.before.coins || found.bucks != whole.before.bucks;
    const bool hasLostNothing = std::ranges::equal(found.Goods(), whole.before.Goods(), std::greater_equal());
    if (wasShown || isPaid || !hasLostNothing || found.bouts != whole.before.bouts) {
        throw std::runtime_error(fmt::format("Found  {}\nbefore {}\nafter  {}", found.ToString(),
                                             whole.before.ToString(), whole.after.ToString()));
    }
    return found == whole.before ? "nothing stored" : "goods stored, not yet paid";
}

bool WasWriting(const std::string& folder) {
    return std::ranges::any_of(std::filesystem::directory_iterator(folder), [](const auto& file) {
        return file.path().extension() == ".new" || file.path().extension() == ".db-journal";
    });
}

/// The errand without a kill, which the others are held against.
Witness Rehearse(const Errand& errand, const TrialOptions& options) {
    const Shared<Witness> witness;
    if (options.PlayInOwnProcess([&](Seat& seat) { Run(errand, seat, *witness, std::nullopt); }) != 0 ||
        witness->before == witness->after) {
        throw std::runtime_error(
            fmt::format("The errand \"{}\" came to nothing: {}", errand.name, witness->after.ToString()));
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
        std::size_t kills = 200;
    };
    const auto options = std::make_shared<Options>();
    command.add_option("--seed", options->seed, "The seed of the game and of the moments (default 1)");
    command.add_option("--count", options->kills, "How many kills, shared among the errands (default 200)");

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
        return failures == 0 ? 0 : 1;
    };
}

} // namespace Zembra::Korvan
