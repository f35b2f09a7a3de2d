/*
 * Starts, runs and restarts a simulated engine for a test and catches what it logs. Construction
 * redirects the host log and starts the engine; destruction undoes this in reverse and then checks
 * the recorded faults. Both folders belong to the fixture, so they outlast a restart.
 */
#include "support/EngineTest.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/scene/LayoutExpansion.h"
#include "host/scene/SubtreeBuilder.h"

#include <filesystem>

namespace Zembra {

EngineTest::EngineTest() {
    using namespace std::chrono;
    // Redirected before the start, so that the lines of the start are caught too.
    HostLog::Redirect([this](std::string_view line) { log.emplace_back(line); });
    Start(local_days(2030y / January / 15) + 10h);
}

EngineTest::~EngineTest() {
    // The engine goes first, while the log can still take its last lines. The redirect holds this
    // fixture's address and must end before the fixture does. The faults come last, so that those
    // of the shutdown count.
    engine.reset();
    HostLog::Redirect(nullptr);
    EXPECT_THAT(TakeFaults(), ::testing::IsEmpty());
}

void EngineTest::Start(Time::WallTime wallTime) {
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(),
                                 .extraContent = {contentFolder.Path()},
                                 .seed = 1,
                                 .wallStart = wallTime,
                                 .pixelWidth = 800,
                                 .pixelHeight = 480});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(frame);
}

void EngineTest::RunFor(float seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames even if the float division falls just
    // short of 30.
    RunFrames(static_cast<int>(std::lround(seconds / frame)));
}

void EngineTest::Restart(const std::function<void()>& whileClosed) {
    // Read while the engine still runs, so that the next one takes up the clock where this one
    // left it.
    const Time::WallTime reached = Time::Wall();
    engine.reset();
    if (whileClosed) whileClosed();
    Start(reached);
}

Ref<SceneObject> EngineTest::Place(std::string_view layout, Ref<SceneObject> parent) {
    const Json expanded = ExpandLayout(Json::Parse(layout), "test");
    // Build takes a span, here of the one object, which has to stay alive during the call.
    return SubtreeBuilder::Build({&expanded, 1}, parent.Get(), "").front();
}

void EngineTest::WriteContent(const std::string& file, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(contentFolder.Path()) / file;
    // A name such as "Scenes/Test.json" needs its folder first.
    std::filesystem::create_directories(path.parent_path());
    Files::Replace(path, bytes);
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults = Faults::All();
    // Cleared so that faults a test has taken do not fail it again in the destructor.
    Faults::Clear();
    return faults;
}

} // namespace Zembra
