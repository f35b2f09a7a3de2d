#pragma once

#include "driver/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zembra::Korvan {

/// Plays the real game, in one or more launches on one data folder. A launch fails if it records a fault.
///
/// With KORVAN_SHOTS naming a folder, `Shot` saves screenshots there; KORVAN_SIZE ("1680x720") sets the screen's size
/// and KORVAN_LOG shows the game's log.
class Journey : public ::testing::Test {
protected:
    struct LaunchOptions {
        std::string scene = {}; ///< Empty to start as the game does.
        bool tutorialsDone = true;
        std::uint64_t seed = 1;
        std::chrono::seconds closedFor = {}; ///< How long after the last launch's end this one starts.
        std::function<void()> prepare = {};  ///< Sets up stored state or scene parameters, ahead of the first scene.
        std::vector<std::string> extraContent = {};
    };

    Journey();
    ~Journey() override;

    /// Starts the game, runs `play` and quits, in a process of its own: as for a player, nothing but the data folder
    /// and the wall clock carries over to the next launch. Nor does anything that `play` assigns.
    void Launch(const LaunchOptions& options, const std::function<void()>& play);

    /// These run frames until their condition holds, and end the launch as failed when it does not in time.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds, double seconds = 30);
    void WaitForScene(const std::string& scene, double seconds = 30);
    /// Waits until the widget takes a press and has come to rest, then clicks it.
    void Click(const std::string& name, double seconds = 10);

    /// A name is a widget's path or the end of one.
    static bool CanPress(std::string_view name);
    /// Whether a visible label holds the text.
    static bool Sees(std::string_view text);
    /// The text of the topmost visible label, or the name of the topmost visible sprite; empty when there is none.
    static std::string TextOf(std::string_view name);
    static std::string SpriteOf(std::string_view name);
    /// How often a sound has started in this launch.
    int TimesHeard(const std::string& sound) { return heard[sound]; }

    static void Shot(const std::string& name);

    TemporaryFolder dataFolder;
    std::optional<Driver> game;

private:
    void Play(const LaunchOptions& options, const std::function<void()>& play);

    Time::WallTime* wallClock; ///< In memory shared with the launches.
    std::map<std::string, int> heard;
};

} // namespace Zembra::Korvan
