/*
 * Starts each job on its own thread through std::async or, in a simulated run, parks it until a
 * frame begins and runs it to its end there. Both lists belong to one scoped Crew, which hooks
 * itself to the engine's frame and quit events when it is made. The lists have no lock.
 */
#include "framework/Async/Workers.h"

#include "host/app/Engine.h"
#include "host/core/Scoped.h"

#include <future>
#include <utility>

namespace Zembra::Workers {
namespace {

/// Destroying a future of `std::async` joins its thread.
class Crew : public Tracked {
public:
    Crew() {
        Engine::Current().frameBegun.Add({this, &Crew::OnFrameBegun});
        Engine::Current().quitting.Add({this, &Crew::JoinAll});
    }

    void Start(std::function<void()> job) {
        if (Engine::Current().IsSimulated()) {
            waiting.push_back(std::move(job));
        } else {
            running.push_back(Launch(std::move(job)));
        }
    }

    void JoinAll() {
        // Parked jobs are run, not dropped, so their results still reach the queue.
        RunWaiting();
        running.clear();
    }

private:
    static std::future<void> Launch(std::function<void()> job) {
        return std::async(std::launch::async, [job = std::move(job)] { Guard("ThreadHandler", job); });
    }

    void RunWaiting() {
        // Waiting for each job before launching the next keeps the order of the Start calls.
        for (std::function<void()>& job : std::exchange(waiting, {})) Launch(std::move(job)).wait();
    }

    void OnFrameBegun() {
        RunWaiting();
        // Only ended jobs are erased: destroying the future of a running one would hold up the
        // frame until it ended.
        std::erase_if(running, [](const std::future<void>& job) {
            return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }

    std::vector<std::function<void()>> waiting;
    std::vector<std::future<void>> running;
};

} // namespace

void Start(std::function<void()> job) {
    Scoped<Crew>().Start(std::move(job));
}

void JoinAll() {
    Scoped<Crew>().JoinAll();
}

} // namespace Zembra::Workers
