// The trials that docs/balance.md is measured with.

#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "players/Contender.h"
#include "players/OwnProcess.h"
#include "trial/Trial.h"

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>
#include <fmt/format.h>

namespace Zembra::Korvan {
namespace {

// The names that --style accepts. Since the option is checked against this map, the lookups with
// `at` find their entry.
const std::map<std::string, FightingStyle> styles{
    {"beginner", Styles::beginner}, {"regular", Styles::regular}, {"expert", Styles::expert}};

struct PlayerOptions : TrialOptions {
    std::string style = "regular";

    void Declare(CLI::App& command) {
        TrialOptions::Declare(command);
        command.add_option("--style", style, "How well he boxes (default regular)")->check(CLI::IsMember(styles));
    }
};

void PrintBout(const std::string& opponent, const BoutResult& result) {
    const std::shared_ptr<BoxerInfo> player = KorvanSqlite::GetInstance().GetPlayerInfo();
    const char* loss = result.wentTheDistance ? "lost on time" : "knocked out";
    fmt::print("{:<17} {:<12} {:2} s, {:3.0f}% left | power {} stamina {} health {} {} {}\n", opponent,
               result.won ? "won" : loss, result.seconds, 100 * result.healthLeft, player->Power(), player->Stamina(),
               player->Health(), player->boxer->Skill1, player->boxer->Skill2);
}

/// One launch of the game, in a process of its own, which adds to the record.
void PlaySitting(PlayerOptions options, CareerRecord& record) {
    constexpr int seedsForCareer = 1000;
    // `options` is a copy, so each sitting works from the values of the command line. Seed 2 gives
    // 2000, 2001 and so on; the series of different seeds stay apart for up to 1000 sittings. The
    // clock likewise starts one more interval later for each sitting.
    options.seed = options.seed * seedsForCareer + record.sittings;
    options.wallStart += record.sittings * Contender::betweenSittings;
    // This runs in a child process, so `record` has to lie in memory that both processes share, as
    // DeclareCareer arranges. Changes to other variables end with the child.
    const auto play = [&](Seat& seat) {
        Contender contender(seat, record, styles.at(options.style), options.seed);
        contender.onBout = PrintBout;
        seat.game->Open();
        contender.PlaySitting();
    };
    if (options.PlayInOwnProcess(play) != 0)
        throw std::runtime_error(fmt::format("Sitting {} failed.", record.sittings));
}

} // namespace

Trial DeclareBouts(CLI::App& command) {
    struct Options : PlayerOptions {
        std::vector<int> opponents;
        int count = 10;
    };
    // Shared, because CLI11 writes into it during parsing and the returned trial reads it after
    // this function has ended.
    const auto options = std::make_shared<Options>();
    options->Declare(command);
    command.add_option("opponents", options->opponents, "Their numbers, from 2 to 51")->required();
    command.add_option("--count", options->count, "The bouts with each (default 10)");

    return [options] {
        options->Play([&](Seat& seat) {
            Seat::SkipTutorials();
            seat.game->Open(R::Scene::KorvanMainMenu);
            // One fighter, seeded once, meets all the opponents in the order given. The trial
            // returns 0 however many bouts he loses: it measures and does not judge.
            Fighter fighter(seat, styles.at(options->style), options->seed);
            for (const int no : options->opponents) {
                const Tally tally = StageBouts(seat, fighter, no, options->count);
                fmt::print("boxer {}: {}\n", no, tally.ToString());
            }
        });
        return 0;
    };
}

Trial DeclareCareer(CLI::App& command) {
    struct Options : PlayerOptions {
        int titles = CareerRecord::titleCount;
        int mostBouts = 150;
    };
    const auto options = std::make_shared<Options>();
    options->Declare(command);
    command.add_option("--titles", options->titles, "Stop at this title (default 5)")
        ->check(CLI::Range(1, CareerRecord::titleCount));
    command.add_option("--most-bouts", options->mostBouts, "Fail when it takes more bouts (default 150)");

    return [options] {
        // Lives until the trial ends, so that all sittings go on from the same stored data. With a
        // data folder given it stays unused.
        const TemporaryFolder scratch;
        if (options->dataFolder.empty()) options->dataFolder = scratch.Path();
        const Shared<CareerRecord> record;
        // The limits are looked at between sittings, so the last one can run past `mostBouts`.
        // With a limit of 150, a sitting begun at 148 and ended at 152 makes the trial return 1,
        // even with the titles won.
        while (record->Titles() < options->titles && record->Bouts() < options->mostBouts)
            PlaySitting(*options, *record);

        for (int index = 0; index < options->titles; ++index)
            fmt::print("championship {}: {}\n", index + 1, record->championships[index].ToString());
        fmt::print("{} titles after {} bouts in {} sittings\n", record->Titles(), record->Bouts(), record->sittings);
        return record->Titles() == options->titles && record->Bouts() <= options->mostBouts ? 0 : 1;
    };
}

} // namespace Zembra::Korvan
