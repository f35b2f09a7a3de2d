#pragma once

#include "host/core/Signal.h"

#include <any>
#include <deque>
#include <mutex>

namespace Zembra {

/// Work for a worker thread. It touches no scene object: it returns data, which its callback assigns.
class RunInThread {
public:
    virtual ~RunInThread() = default;

    virtual std::any Run() = 0;
};

/// What the main thread does with a job's result.
class ThreadCallback {
public:
    virtual ~ThreadCallback() = default;

    virtual void Callback(std::any result) = 0;
};

template <class T>
class FuncRunInThread : public RunInThread {
public:
    explicit FuncRunInThread(std::function<T()> function) : func(std::move(function)) {}

    std::any Run() override { return func(); }

private:
    std::function<T()> func;
};

/// A result that is no `T` throws `std::bad_any_cast`.
template <class T>
class ActionCallback : public ThreadCallback {
public:
    explicit ActionCallback(Host::Callback<T> function) : action(std::move(function)) {}

    void Callback(std::any result) override { action(std::any_cast<T>(std::move(result))); }

private:
    Host::Callback<T> action;
};

/// Results on their way to the main thread, oldest first. Jobs share it, so it outlives them.
class CallbackResults : public std::enable_shared_from_this<CallbackResults> {
public:
    /// Starts the job on a new thread. One that throws is a fault and has no result.
    void Run(std::shared_ptr<RunInThread> job, std::shared_ptr<ThreadCallback> callback);
    /// From any thread. A result without a callback is dropped.
    void Add(std::shared_ptr<ThreadCallback> callback, std::any result);
    /// Runs the oldest result's callback inside the guard; false when none waits.
    bool DeliverOne();

private:
    struct CallbackResult {
        std::shared_ptr<ThreadCallback> threadCallback;
        std::any result;
    };

    std::mutex mutex;
    std::deque<CallbackResult> results;
};

} // namespace Zembra
