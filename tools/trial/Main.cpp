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
};

} // namespace

int main(int argc, char** argv) {
    Trial chosen;
    const auto declare = [&chosen](CLI::App& app) {
        app.require_subcommand(1);
        for (const auto& each : subcommands) {
            CLI::App& command = *app.add_subcommand(each.name, each.description);
            command.callback([&chosen, trial = each.declare(command)] { chosen = trial; });
        }
    };
    return Zembra::RunProgram(argc, argv, "Has scripted players try Korvan.", declare, [&chosen] { return chosen(); });
}
