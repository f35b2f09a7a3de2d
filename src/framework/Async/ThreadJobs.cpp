/*
 * Carries a job's result from its worker thread to whichever thread calls DeliverOne, through one
 * queue under one mutex.
 */
#include "framework/Async/ThreadJobs.h"

#include "framework/Async/Workers.h"

namespace Zembra {

void CallbackResults::Run(std::shared_ptr<RunInThread> job, std::shared_ptr<ThreadCallback> callback) {
    // Holding self keeps the queue alive until the job ends, even when its handler is gone by
    // then.
    Workers::Start([self = shared_from_this(), job, callback] { self->Add(callback, job->Run()); });
}

void CallbackResults::Add(std::shared_ptr<ThreadCallback> callback, std::any result) {
    if (!callback) return;
    const std::lock_guard lock(mutex);
    results.push_back({std::move(callback), std::move(result)});
}

bool CallbackResults::DeliverOne() {
    std::unique_lock lock(mutex);
    if (results.empty()) return false;
    CallbackResult oldest = std::move(results.front());
    results.pop_front();
    // The callback runs unlocked, so it may add results or start jobs itself; the mutex is not
    // recursive.
    lock.unlock();
    Guard("ThreadHandler", [&] { oldest.threadCallback->Callback(std::move(oldest.result)); });
    return true;
}

} // namespace Zembra
