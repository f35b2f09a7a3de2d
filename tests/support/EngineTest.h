#pragma once

#include "host/app/Engine.h"
#include "host/scene/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace Zembra {

/// A simulated engine with an empty scene, the game's content and an empty data folder. It starts at
/// 2030-01-15 10:00:00 with seed 1 on an 800x480 screen. The test fails if it leaves a fault behind.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    /// Runs the frames of that much real time.
    void RunFor(float seconds);
    /// Quits and starts again on the same data folder, at the wall time reached. Plain statics keep their values.
    void Restart(const std::function<void()>& whileClosed = nullptr);

    /// Places a layout object, written as JSON, under its own name.
    Ref<SceneObject> Place(std::string_view layout, Ref<SceneObject> parent = nullptr);
    /// Adds a file ("Scenes/Test.json") that is found ahead of the game's content.
    void WriteContent(const std::string& file, std::string_view bytes);

    /// The faults so far, which then no longer count.
    static std::vector<std::string> TakeFaults();

    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;
    std::vector<std::string> log; ///< The lines of the host log.
    std::optional<Engine> engine;

private:
    void Start(Time::WallTime wallTime);
};

} // namespace Zembra
