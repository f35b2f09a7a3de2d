#pragma once

#include "players/Seat.h"

namespace CLI {
class App;
}

namespace Zembra::Korvan {

/// Plays, and answers the program's exit status.
using Trial = std::function<int()>;

/// Each declares its subcommand's options, and answers what to run when it is chosen.
Trial DeclareBouts(CLI::App& command);
Trial DeclareCareer(CLI::App& command);
Trial DeclareRandom(CLI::App& command);
Trial DeclareMemory(CLI::App& command);
Trial DeclareKills(CLI::App& command);
Trial DeclareDamage(CLI::App& command);

/// The options of a trial that starts the game once.
struct TrialOptions {
    std::string dataFolder; ///< Empty for a new one, which is deleted afterwards.
    std::uint64_t seed = 1;
    Time::WallTime wallStart = Seat::firstMorning;

    void Declare(CLI::App& command);
    /// Starts the engine, with no scene yet, and runs `play`. Throws, with what the screen showed, when that does; and
    /// when the game has recorded a fault.
    void Play(const std::function<void(Seat&)>& play) const;
    /// The same in a process of its own, which prints what is thrown. Answers the wait status: 0 when all went well.
    int PlayInOwnProcess(const std::function<void(Seat&)>& play) const;
};

} // namespace Zembra::Korvan
