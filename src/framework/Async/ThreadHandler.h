#pragma once

#include "framework/Async/ThreadJobs.h"
#include "framework/CS/DontDestroy.h"
#include "framework/Devs/Dev.h"

namespace Zembra {

/// Runs jobs on worker threads and hands back one result in each frame. A job that throws is a fault, and its
/// callback never runs.
///
///     ThreadHandler::GetInstance().Run([type] { return LoadProps(type); }, {this, &Shelf::Fill});
class ThreadHandler : public DontDestroy<ThreadHandler> {
public:
    void Run(std::shared_ptr<RunInThread> job, std::shared_ptr<ThreadCallback> callback) {
        callbackResults->Run(std::move(job), std::move(callback));
    }

    template <std::invocable Func, class T = std::invoke_result_t<Func>>
    void Run(Func func, Callback<std::type_identity_t<T>> action) {
        const auto job = [func = std::move(func)] {
            T result = func();
            Dev::Log::D("func run in thread done");
            return result;
        };
        Run(std::make_shared<FuncRunInThread<T>>(job), std::make_shared<ActionCallback<T>>(std::move(action)));
    }

    /// From any thread.
    void AddCallback(std::shared_ptr<ThreadCallback> callback, std::any result) {
        callbackResults->Add(std::move(callback), std::move(result));
    }

private:
    void OnUpdate() override;

    const std::shared_ptr<CallbackResults> callbackResults = std::make_shared<CallbackResults>();
};

} // namespace Zembra
