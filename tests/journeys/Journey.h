#pragma once

#include "players/OwnProcess.h"
#include "players/Seat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zembra::Korvan {

/// Plays the real game, in one or more launches on one data folder. A launch fails if it records a fault.
///
/// With KORVAN_SHOTS naming a folder, `Shot` saves screenshots there; KORVAN_SIZE ("1680x720") sets the screen's size
/// and KORVAN_LOG shows the game's log.
class Journey : public ::testing::Test, public Seat {
protected:
    struct LaunchOptions {
        std::string scene = {}; ///< Empty to start as the game does.
        bool tutorialsDone = true;
        bool dailyBonus = false; ///< Whether the launch unlocks a day, whose pop-up then opens by itself.
        std::uint64_t seed = 1;
        std::chrono::seconds closedFor = {}; ///< How long after the last launch's end this one starts.
        std::function<void()> prepare = {};  ///< Sets up stored state or scene parameters, ahead of the first scene.
        std::vector<std::string> extraContent = {};
    };

    /// Starts the game, runs `play` and quits, in a process of its own: as for a player, nothing but the data folder
    /// and the wall clock carries over to the next launch. Nor does anything that `play` assigns.
    void Launch(const LaunchOptions& options, const std::function<void()>& play);

    /// How often a sound has started in this launch.
    int TimesHeard(const std::string& sound) { return heard[sound]; }

    static void Shot(const std::string& name);

    TemporaryFolder dataFolder;

private:
    void Play(const LaunchOptions& options, const std::function<void()>& play);

    Shared<Time::WallTime> wallClock{firstMorning};
    std::map<std::string, int> heard;
};

} // namespace Zembra::Korvan
