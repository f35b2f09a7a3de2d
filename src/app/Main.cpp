/*
 * Declares the command line options, which write straight into the two option structs, and then
 * opens the desktop host with a callback that loads the first scene.
 */
#include "game/Utils/R.h"
#include "host/app/CommandLine.h"
#include "host/app/Desktop.h"
#include "host/scene/SceneLoader.h"

#include <CLI/App.hpp>

int main(int argc, char** argv) {
    using namespace Zembra;
    EngineOptions engine;
    WindowOptions window;

    const auto declare = [&](CLI::App& app) {
        app.add_option("--data-dir", engine.dataFolder, "Where progress is saved (default $XDG_DATA_HOME/korvan)")
            ->type_name("DIR");
        app.add_flag("--fullscreen", window.fullscreen, "Fill the screen; Alt+Enter switches at any time");
        AddSizeOption(app, window.width, window.height);
    };
    return RunProgram(argc, argv, "Korvan, a touch boxing game.", declare, [&] {
        // Filled in only when still empty, so a folder given with `--data-dir` wins over the
        // default.
        if (engine.dataFolder.empty()) engine.dataFolder = DataFolder::DefaultPath();
        RunOnDesktop(engine, window, [] { SceneLoader::LoadNow(Korvan::R::Scene::KorvanLoading); });
        return 0;
    });
}
