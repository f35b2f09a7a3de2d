/*
 * Runs each launch of a journey in its own process and turns whatever goes wrong there into test
 * failures. Launch hands Play to that process, and Play makes the engine, sets up stored state,
 * opens the scene and runs the script. The exit status tells Launch how it went, while the shared
 * wall clock is set at the end so that the next launch can start from it.
 */
#include "journeys/Journey.h"

#include "game/Achievements/KorvanDailyBonus.h"
#include "host/audio/AudioSource.h"
#include "host/core/Log.h"

#include <sys/wait.h>

#include <filesystem>

namespace Zembra::Korvan {

void Journey::Launch(const LaunchOptions& options, const std::function<void()>& play) {
    // Later launches build on the data folder that an earlier one left, so after a failure they
    // are skipped.
    if (HasFailure()) return;
    const int status = InOwnProcess([&] {
        Play(options, play);
        return !HasFailure();
    });
    EXPECT_EQ(status, 0) << (WIFSIGNALED(status) ? "The game crashed." : "The launch failed, as told above.");
}

void Journey::Play(const LaunchOptions& options, const std::function<void()>& play) {
    if (!std::getenv("KORVAN_LOG")) HostLog::Redirect([](std::string_view) {});
    EngineOptions engine{.dataFolder = dataFolder.Path(),
                         .extraContent = options.extraContent,
                         .seed = options.seed,
                         .wallStart = *wallClock + options.closedFor};
    if (const char* size = std::getenv("KORVAN_SIZE"))
        std::sscanf(size, "%dx%d", &engine.pixelWidth, &engine.pixelHeight);
    try {
        game.emplace(engine);
        AudioSource::Started().Add([this](const AudioSource& source) { ++heard[source.Name()]; });
        if (options.tutorialsDone) SkipTutorials();
        if (!options.dailyBonus) KorvanDailyBonus().SetLastDateTime();
        if (options.prepare) options.prepare();
        game->Open(options.scene);
        play();
    } catch (const std::exception& error) {
        // If making the game itself failed, there is no screen to describe.
        ADD_FAILURE() << error.what() << '\n' << (game ? DescribeScreen() : "");
        Shot("failure");
    }
    *wallClock = Time::Wall();
    // The game goes first, so that a fault recorded while it shuts down fails the launch too.
    game.reset();
    EXPECT_THAT(Faults::All(), ::testing::IsEmpty());
}

void Journey::Shot(const std::string& name) {
    const char* folder = std::getenv("KORVAN_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Renderer::Screenshot(std::string(folder) + "/" + name + ".png");
}

} // namespace Zembra::Korvan
