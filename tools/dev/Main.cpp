/*
 * Opens one developer scene by name, in a window or for a number of frames without a display, or
 * lists the names. The command line fills a request, which is then checked, completed with folders
 * and run. Whichever way the scene ran, recorded faults turn the result into an error.
 */
#include "devscenes/Catalogue.h"
#include "driver/Driver.h"
#include "framework/Devs/Dev.h"
#include "host/app/CommandLine.h"
#include "host/app/Desktop.h"
#include "host/core/Faults.h"
#include "host/core/Log.h"
#include "host/scene/SceneLoader.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <iostream>

namespace Zembra::Korvan {
namespace {

// Filled by the parser and read by Run. Without a frame count the scene opens in a window.
struct Request {
    bool list = false;
    std::string scene;
    std::optional<int> frames;
    EngineOptions engine;
    WindowOptions window;

    // The options write into these members by reference, so the request must stay in place until
    // parsing is done.
    void Declare(CLI::App& app) {
        // Not marked as required, because --list goes without it; Run asks for it otherwise.
        CLI::Option* name = app.add_option("name", scene, "The scene to open")->type_name("NAME");
        app.add_flag("--list", list, "Print the scenes' names")->excludes(name);
        app.add_option("--frames", frames, "Run this many frames without a display, and print the log")
            ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
            ->type_name("N");
        app.add_option("--data-dir", engine.dataFolder, "The folder of the saved state (default: a temporary one)")
            ->type_name("DIR");
    }
};

void RunWithoutDisplay(EngineOptions options, const std::string& scene, int frames) {
    // Before the driver, so that the lines of the engine's start are printed too.
    HostLog::Redirect([](std::string_view line) { std::cout << line << '\n'; });
    // A fixed seed makes runs of the same scene repeatable.
    options.seed = 1;
    Driver driver(std::move(options));
    SceneLoader::LoadNow(scene);
    for (int frame = 0; frame < frames; ++frame) driver.RunFrame();
}

// Works on its own copy, since it fills in the data and content folders.
int Run(Request request) {
    const std::vector<std::string> names = DevScenes::Names();
    if (request.list) {
        for (const std::string& name : names) std::cout << name << '\n';
        return 0;
    }
    if (request.scene.empty()) throw CLI::RequiredError("a scene's name or --list");
    if (std::ranges::find(names, request.scene) == names.end()) {
        throw std::runtime_error(fmt::format("there is no scene \"{}\" (try --list)", request.scene));
    }

    // Several scenes write saved state, which must never be the player's.
    std::optional<TemporaryFolder> scratch;
    // The folder is made only if none was given. It is held outside the `if`, so that it lasts
    // until the run is over.
    if (request.engine.dataFolder.empty()) request.engine.dataFolder = scratch.emplace().Path();
    request.engine.extraContent = {DevScenes::ContentFolder()};
    Dev::keys = true; // For the bouts of the game that a scene may start.
    if (request.frames) {
        RunWithoutDisplay(request.engine, request.scene, *request.frames);
    } else {
        // The scene is loaded from a callback, as the engine is made from these options inside the
        // call.
        RunOnDesktop(request.engine, request.window, [&] { SceneLoader::LoadNow(request.scene); });
    }

    // Without a display the driver is gone by now, so faults from its shutdown count as well.
    const std::vector<std::string> faults = Faults::All();
    if (!faults.empty()) throw std::runtime_error(fmt::format("{} fault(s), the first: {}", faults.size(), faults[0]));
    return 0;
}

} // namespace
} // namespace Zembra::Korvan

int main(int argc, char** argv) {
    Zembra::Korvan::Request request;
    // The second function runs once the first one's options are parsed, and copies the filled
    // request.
    return Zembra::RunProgram(
        argc, argv, "Opens Korvan's developer scenes; see docs/developer-scenes.md.",
        [&](CLI::App& app) { request.Declare(app); }, [&] { return Run(request); });
}
