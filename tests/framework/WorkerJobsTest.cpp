/*
 * Checks how results of background jobs come back to the frame loop through two handlers with
 * different delivery rates. Most tests write results and frame ends into one trace, so a text such
 * as "1|23|" shows which frame brought which result. The last test uses a newly built engine and
 * checks the shutdown order.
 */
#include "framework/Async/ThreadHandler.h"
#include "framework/CS/ZembraThreadHandler.h"
#include "support/SceneChange.h"

#include <atomic>
#include <thread>

namespace Zembra {
namespace {

class WorkerJobs : public SceneChangeTest {
protected:
    /// The results of each frame, with a bar behind them.
    std::string Deliveries(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            trace += '|';
        }
        return trace;
    }

    static int Fail() { throw std::runtime_error("broken"); }

    std::string trace;
    Callback<int> note = [this](int result) { trace += std::to_string(result); };
    // A failed job's missing value is noted as 0, which no successful job here returns.
    Callback<std::optional<int>> noteOptional = [this](std::optional<int> result) { note(result.value_or(0)); };
};

TEST_F(WorkerJobs, ThePersistentHandlerDeliversOneAFrameAndNothingForAFailedJob) {
    ThreadHandler::GetInstance().Run([] { return 1; }, note);
    ThreadHandler::GetInstance().Run(&Fail, note);
    ThreadHandler::GetInstance().Run([] { return 2; }, [](int) { Fail(); });
    ThreadHandler::GetInstance().Run([] { return 3; }, note);
    // The throwing job and the throwing callback cost one empty frame between them, so 3 arrives
    // in the third frame. Each still leaves a fault.
    EXPECT_EQ(Deliveries(4), "1||3||");
    EXPECT_EQ(TakeFaults().size(), 2U);
}

TEST_F(WorkerJobs, TheMenusHandlerDeliversOneMoreEachFrameAndAFailedJobAsNoValue) {
    for (int i = 1; i <= 6; ++i) ZembraThreadHandler::GetInstance().Run([i] { return i; }, noteOptional);
    ZembraThreadHandler::GetInstance().Run(&Fail, noteOptional);
    // Frames deliver one, two and three results, which uses up the six good jobs; the failed one
    // is left for the fourth.
    EXPECT_EQ(Deliveries(4), "1|23|456|0|");
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(WorkerJobs, AResultWaitsForTheNextScenesHandlerUnlessItsOwnerIsGone) {
    const auto job = [] { return 1; };
    ZembraThreadHandler::GetInstance().Run(job, noteOptional);
    // The scene change takes the owner away, so this callback must not run; if it did, it would
    // throw.
    ZembraThreadHandler::GetInstance().Run(job, {SceneObject::Create("owner").Get(), [](auto) { Fail(); }});
    ChangeScene();
    EXPECT_EQ(Deliveries(2), "||");
    // The new scene has no handler until this call, so the waiting result arrives only now. The
    // trace keeps its first two bars.
    ZembraThreadHandler::GetInstance();
    EXPECT_EQ(Deliveries(2), "||1||");
}

TEST_F(WorkerJobs, InARealRunJobsRunBesideTheFramesAndEndBeforeTheGameDoes) {
    engine.emplace(EngineOptions{.dataFolder = dataFolder.Path()});
    constexpr int jobs = 20;
    int sum = 0;
    for (int i = 0; i < jobs; ++i) ThreadHandler::GetInstance().Run([] { return 1; }, [&](int one) { sum += one; });
    while (sum < jobs) RunFrames();

    // Atomic because a worker writes it while this thread may read it.
    std::atomic<bool> hasEnded = false;
    Workers::Start([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        hasEnded = true;
    });
    Engine::Current().quitting.Add([&] { EXPECT_TRUE(hasEnded); });
    // Ended here rather than with the fixture, because the worker and the quitting handler refer
    // to locals of this test.
    engine.reset();
}

} // namespace
} // namespace Zembra
