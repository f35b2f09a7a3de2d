/*
 * Binds a trial's options to the command line and runs one start of the game with them, either in
 * this process or in one of its own that turns the outcome into a status.
 */
#include "trial/Trial.h"

#include "host/core/Log.h"
#include "players/OwnProcess.h"

#include <CLI/App.hpp>

namespace Zembra::Korvan {

void TrialOptions::Declare(CLI::App& command) {
    command.add_option("--data-dir", dataFolder, "The folder of the saved state (default: a new one)")
        ->type_name("DIR");
    command.add_option("--seed", seed, "The seed of the game's and the player's random numbers (default 1)");
}

void TrialOptions::Play(const std::function<void(Seat&)>& play) const {
    if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
    // Declared ahead of the seat and so destroyed after it: the engine is gone before the folder
    // that it may be saving in.
    const TemporaryFolder scratch;
    Seat seat;
    seat.game.emplace(EngineOptions{
        .dataFolder = dataFolder.empty() ? scratch.Path() : dataFolder, .seed = seed, .wallStart = wallStart});
    try {
        play(seat);
    } catch (const std::exception& error) {
        throw std::runtime_error(error.what() + ("\n" + Seat::DescribeScreen()));
    }
    if (!Faults::All().empty()) throw std::runtime_error("The game recorded a fault: " + Faults::All().front());
}

int TrialOptions::PlayInOwnProcess(const std::function<void(Seat&)>& play) const {
    return InOwnProcess([&] {
        Play(play);
        return true;
    });
}

} // namespace Zembra::Korvan
