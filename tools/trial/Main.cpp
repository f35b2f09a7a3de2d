/*
 * Builds a command line with one subcommand for each row of a table, and runs the trial that the
 * user picks. A row's `declare` adds the options of its command and returns the trial as a
 * callable. Parsing only stores that callable in `chosen`; the last function given to RunProgram
 * calls it.
 */
#include "host/app/CommandLine.h"
#include "trial/Trial.h"

#include <CLI/App.hpp>

namespace {

using namespace Zembra::Korvan;

const struct {
    const char *name, *description;
    Trial (*declare)(CLI::App&);
} subcommands[] = {
    {"bouts", "The stored player meets some opponents again and again", DeclareBouts},
    {"career", "A new player plays from the first start to the last title", DeclareCareer},
    {"random", "A player does anything at any moment, over many launches", DeclareRandom},
    {"memory", "Shows that bout after bout takes no more memory", DeclareMemory},
    {"kills", "Kills the game while it saves, and starts it again", DeclareKills},
    {"damage", "Plays on damaged files, a full disk and a read-only folder", DeclareDamage},
};

} // namespace

int main(int argc, char** argv) {
    Trial chosen;
    const auto declare = [&chosen](CLI::App& app) {
        app.require_subcommand(1);
        for (const auto& each : subcommands) {
            CLI::App& command = *app.add_subcommand(each.name, each.description);
            // `declare` runs here for every subcommand, chosen or not, so it must only register
            // options and leave the work to the trial.
            command.callback([&chosen, trial = each.declare(command)] { chosen = trial; });
        }
    };
    return Zembra::RunProgram(argc, argv, "Has scripted players try Korvan.", declare, [&chosen] { return chosen(); });
}
