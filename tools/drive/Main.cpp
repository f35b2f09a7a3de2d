/*
 * Lets another program or a person play the game through text: it reads one command per line and
 * prints one JSON reply for each. The options are parsed first, then the driver is built and the
 * scene opened, and the loop runs until the input ends. A refusal by the game ends it with an
 * error.
 */
#include "driver/DriverCommands.h"
#include "framework/Devs/Dev.h"
#include "host/app/CommandLine.h"
#include "host/core/Refusal.h"

#include <CLI/App.hpp>

#include <iostream>

namespace {

// Takes the whole text or nothing: "2030-01-15 10:00:00x" leaves an x over and is turned down like
// text that does not match.
Zembra::Time::WallTime ParseClock(const std::string& text) {
    using namespace std::chrono;
    std::tm parts{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    if (!rest || *rest)
        throw CLI::ValidationError("--clock", "\"" + text + "\" is no time such as 2030-01-15 10:00:00");
    // timegm applies no time zone, so 10:00:00 stays 10:00:00 wherever the program runs.
    return Zembra::Time::WallTime(seconds(timegm(&parts)));
}

} // namespace

int main(int argc, char** argv) {
    using namespace Zembra;
    // The seed has to hold a value here, because the --seed option below binds to what is inside
    // it.
    EngineOptions options{.seed = 1};
    std::string scene;

    const auto declare = [&](CLI::App& app) {
        app.add_option("--data-dir", options.dataFolder, "The folder of the saved state")->required()->type_name("DIR");
        app.add_option("--scene", scene, "Open this scene on its default parameters")->type_name("NAME");
        app.add_option("--seed", *options.seed, "The seed of the random numbers (default 1)")->type_name("N");
        // Converted by a function, and left unset if the option is absent; the driver then starts
        // at the present time.
        app.add_option_function<std::string>(
            "--clock", [&](const std::string& text) { options.wallStart = ParseClock(text); },
            "Where the wall clock starts, such as \"2030-01-15 10:00:00\" (default now)");
        AddSizeOption(app, options.pixelWidth, options.pixelHeight);
        app.add_flag("--developer-keys", Dev::keys,
                     "In a bout, W asks for a clinch and R and F post its end, won or lost");
    };
    return RunProgram(argc, argv, "Plays Korvan by commands on standard input; see docs/driver.md.", declare, [&] {
        // As the game does, the driver exits with the reason of a refusal.
        const auto exitIfRefused = [] {
            if (const auto reason = Refusal::Reason()) throw std::runtime_error(*reason);
        };
        // Built here and not earlier, because the options are filled in by now.
        Korvan::Driver driver(options);
        driver.Open(scene);
        exitIfRefused();
        for (std::string line; std::getline(std::cin, line);) {
            // Input with Windows line ends leaves a carriage return on each line.
            if (line.ends_with('\r')) line.pop_back();
            // endl flushes, so that a program waiting on a pipe gets the reply before it sends the
            // next command.
            std::cout << RunCommand(driver, line).Dump() << std::endl;
            // Checked after the reply is out, so the command that led to the refusal is still
            // answered.
            exitIfRefused();
        }
        return 0;
    });
}
