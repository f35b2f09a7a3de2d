/*
 * Runs a named timer and a tap meter through simulated time and checks when their callbacks fire.
 * The timer tests compare a trace of callbacks, which also fixes that stop comes before time up.
 */
#include "framework/Times/Timer.h"
#include "framework/Inputs/Gestures/QuickTap.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

class Countdown : public EngineTest {
protected:
    Countdown() {
        timer.onStop.Add([this] { trace += "stop "; });
        timer.onTimeUp.Add([this] { trace += "up "; });
    }

    Timer& timer = Timer::GetInstance("_TimerGame");
    std::string trace;
};

TEST_F(Countdown, APauseIsLeftOutOfTheTotal) {
    // Only 4 + 5.9 seconds count, the 3 between the toggles do not. The last 0.2 carry the total
    // past 10.
    timer.StartTimer(10);
    RunFor(4);
    timer.Toggle();
    RunFor(3);
    timer.Toggle();
    RunFor(5.9f);
    EXPECT_NEAR(timer.totalTime, 9.9f, 0.02f);
    EXPECT_EQ(trace, "");
    RunFor(0.2f);
    EXPECT_EQ(trace, "stop up ");
    EXPECT_FALSE(timer.isRunning);
}

TEST_F(Countdown, EachStartGivesOneTimeUpEvenWhenItIsContinuedAfterwards) {
    timer.StartTimer(1);
    RunFor(1.02f);
    // The timer has already run out here, so continuing it must not bring a second time up.
    timer.Pause();
    timer.Continue();
    RunFor(5);
    EXPECT_EQ(trace, "stop up ");
    timer.StartTimer();
    RunFor(1.1f);
    EXPECT_EQ(trace, "stop up stop up ");
}

using TapMeter = SceneChangeTest;

TEST_F(TapMeter, ItRunsEmptyWithoutTapsAndFillsWithQuickOnes) {
    const Ref<QuickTap> meter = NewWith<QuickTap>();
    int empties = 0;
    int fulls = 0;
    meter->onEmptyScore.Add([&] { ++empties; });
    meter->onFullScore.Add([&] { ++fulls; });

    // A tap before StartTap must leave the target at 0.
    meter->OnTap();
    EXPECT_EQ(meter->targetScore, 0);
    meter->StartTap();
    RunFrames();
    EXPECT_NEAR(meter->currentScore, 50.0f / 6, 0.01f);
    RunFor(9);
    // Nothing is empty after 9 seconds; by 11 the callback has come more than once.
    EXPECT_EQ(empties, 0);
    RunFor(2);
    EXPECT_GT(empties, 1);

    for (int tap = 0; tap < 30; ++tap) {
        meter->OnTap();
        RunFor(0.1f);
    }
    EXPECT_GT(fulls, 1);
    EXPECT_LE(meter->Progress(), 1);
}

} // namespace
} // namespace Zembra
