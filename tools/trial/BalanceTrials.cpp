// The trials that docs/balance.md is measured with.

#include "game/Utils/R.h"
#include "players/StagedBouts.h"
#include "trial/Trial.h"

#include <CLI/App.hpp>
#include <CLI/Validators.hpp>

#include <iostream>

namespace Zembra::Korvan {
namespace {

const std::map<std::string, FightingStyle> styles{
    {"beginner", Styles::beginner}, {"regular", Styles::regular}, {"expert", Styles::expert}};

struct PlayerOptions : TrialOptions {
    std::string style = "regular";

    void Declare(CLI::App& command) {
        TrialOptions::Declare(command);
        command.add_option("--style", style, "How well he boxes (default regular)")->check(CLI::IsMember(styles));
    }
};

} // namespace

Trial DeclareBouts(CLI::App& command) {
    struct Options : PlayerOptions {
        std::vector<int> opponents;
        int count = 10;
    };
    const auto options = std::make_shared<Options>();
    options->Declare(command);
    command.add_option("opponents", options->opponents, "Their numbers, from 2 to 51")->required();
    command.add_option("--count", options->count, "The bouts with each (default 10)");

    return [options] {
        options->Play([&](Seat& seat) {
            Seat::SkipTutorials();
            seat.game->Open(R::Scene::KorvanMainMenu);
            Fighter fighter(seat, styles.at(options->style), options->seed);
            for (const int no : options->opponents) {
                const Tally tally = StageBouts(seat, fighter, no, options->count);
                std::cout << "boxer " << no << ": " << tally.ToString() << std::endl;
            }
        });
        return 0;
    };
}

} // namespace Zembra::Korvan
