// The trials of long play: see docs/trials.md.

#include "game/Data/KorvanPref.h"
#include "game/Utils/R.h"
#include "players/OwnProcess.h"
#include "players/RandomPlayer.h"
#include "players/Veteran.h"
#include "trial/Trial.h"

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>
#include <fmt/format.h>
#include <malloc.h>

namespace Zembra::Korvan {
namespace {

// Declares two long-running trials as subcommands, each returning a closure that plays when called
// and answers 0 for success. The random trial plays life after life, raising the seed by one each
// time, and adds up time and coverage in a shared Progress until the hours are reached or too many
// lives fail. Within a life, each launch starts from the data folder and clock reading that the
// last one left. The memory trial fights bout after bout in a single launch and compares heap use
// between the halves.
constexpr int launchesInLife = 5;
constexpr double longestLaunch = 400, shortestLaunch = 2;
constexpr int mostCareerWins = 49;
/// In every third life, so that the bell often falls into whatever he is doing.
constexpr float shortRoundSeconds = 12;

struct Progress {
    Coverage coverage;
    Time::WallTime wallClock;
    double seconds = 0;
    int launches = 0;
};

/// Several launches on one data folder, which begins empty for an odd seed and as a veteran's for an even one.
/// Answers whether all went well.
bool PlayLife(TrialOptions options, Progress& progress) {
    // Lives as long as the function, since each launch reads what the previous one saved. The
    // options are a copy, so the caller's empty folder stays empty and the next life gets a new
    // one.
    const TemporaryFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    const std::uint64_t life = options.seed;
    std::mt19937_64 dice(life);
    progress.wallClock = options.wallStart;

    for (int launch = 0; launch < launchesInLife; ++launch, ++progress.launches) {
        options.seed = dice();
        // A third of launches follow at once; the others wait 0 to 2159 minutes, just under 36
        // hours, so the clock never runs backwards between launches.
        options.wallStart = progress.wallClock + std::chrono::minutes(dice() % 3 == 0 ? 0 : dice() % (36 * 60));
        const double seconds = std::uniform_real_distribution(shortestLaunch, longestLaunch)(dice);
        const bool goesHome = dice() % 3 != 0; // Otherwise he closes the window wherever he is.
        const auto play = [&](Seat& seat) {
            if (launch == 0 && life % 2 == 0) Veteran::Save(static_cast<int>(dice() % (mostCareerWins + 1)));
            if (life % 3 == 0) KorvanPref::GetInstance().roundTime = shortRoundSeconds;
            seat.game->Open();
            RandomPlayer player(seat, progress.coverage, options.seed);
            player.Play(seconds);
            if (goesHome) player.FindWayHome();
            // Added only when the play ends normally, so a launch that fails before this adds no
            // time.
            progress.seconds += Time::RealNow();
            progress.wallClock = Time::Wall();
        };
        if (const int status = options.PlayInOwnProcess(play); status != 0) {
            fmt::print("FAILED: launch {} of life {}, with wait status {}\n", launch + 1, life, status);
            return false;
        }
    }
    return true;
}

void Report(const Progress& progress) {
    const Coverage& coverage = progress.coverage;
    fmt::print("seconds: {}\n\nwhims: {}\n\n", coverage.secondsInScenes.ToString(), coverage.whims.ToString());
    fmt::print("presses: {}\n\npayments: {}\n\n", coverage.buttonsPressed.ToString(), coverage.payments.ToString());
    fmt::print("{:.2f} hours in {} launches; he pressed {} of the {} kinds of button that he saw\n",
               progress.seconds / 3600, progress.launches, coverage.buttonsPressed.Size(), coverage.buttonsSeen.Size());
}

std::size_t HeapKilobytes() {
    // Large blocks that malloc maps separately are missing from uordblks, hence the sum with
    // hblkhd.
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

/// From the main menu and back, through every screen between.
void FightAndReturn(Seat& seat) {
    // Refilled before each bout, so that a long series does not depend on energy left from the
    // last.
    KorvanPref::GetInstance().energyCurrent = KorvanPref::GetInstance().energyMax;
    Veteran::FightInCareer(seat);
    seat.Press("btn100");
    if (Seat::CanPress("close_rate")) seat.Click("close_rate");
    seat.Press("ranknext");
    seat.Click("btn11selectboxer");
    Veteran::ReachMenu(seat);
}

} // namespace

Trial DeclareRandom(CLI::App& command) {
    struct Options : TrialOptions {
        double hours = 1;
    };
    // Parsing fills these in after this function has returned, so the closure shares ownership.
    const auto options = std::make_shared<Options>();
    options->Declare(command);
    command.add_option("--hours", options->hours, "Begin new lives until he has played this long (default 1)");

    return [options] {
        constexpr int mostFailures = 5;
        const Shared<Progress> progress;
        int failures = 0;
        // The hours are checked between lives, so the last one may overrun. The limit on failures
        // also ends a run whose launches all fail before adding time.
        for (; progress->seconds < options->hours * 3600 && failures < mostFailures; ++options->seed)
            failures += !PlayLife(*options, *progress);
        Report(*progress);
        return failures;
    };
}

Trial DeclareMemory(CLI::App& command) {
    struct Options : TrialOptions {
        std::size_t bouts = 100;
    };
    const auto options = std::make_shared<Options>();
    options->Declare(command);
    // Two is the least that gives each half a reading.
    command.add_option("--bouts", options->bouts, "How many he fights (default 100)")->check(CLI::Range(2, 10'000));

    return [options] {
        std::vector<std::size_t> heap;
        // The readings go into an ordinary local vector, so this play must run in the same
        // process.
        options->Play([&](Seat& seat) {
            Veteran::Save(0);
            seat.game->Open();
            Veteran::ReachMenu(seat);
            while (heap.size() < options->bouts) {
                FightAndReturn(seat);
                heap.push_back(HeapKilobytes());
            }
        });
        // By the end of the first half he has met everybody, and all that is kept for later use has been loaded.
        constexpr std::size_t toleranceKilobytes = 512;
        const auto middle = heap.begin() + std::ssize(heap) / 2;
        const std::size_t early = *std::max_element(heap.begin(), middle), late = *std::max_element(middle, heap.end());
        fmt::print("kB in use after each bout: {}\n", fmt::join(heap, " "));
        fmt::print("at most {} kB in the first half and {} kB in the second\n", early, late);
        // Peaks are compared, not single bouts: over 100 bouts, steady growth of 11 kB each puts
        // the second peak 550 kB above the first, which fails.
        return late <= early + toleranceKilobytes ? 0 : 1;
    };
}

} // namespace Zembra::Korvan
