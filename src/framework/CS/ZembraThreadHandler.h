#pragma once

#include "framework/Async/ThreadJobs.h"
#include "framework/Async/Workers.h"
#include "framework/CS/SingletonScript.h"

#include <optional>

namespace Zembra {

/// The menus' runner of worker jobs. For as long as results keep waiting, each frame hands back one more than the
/// last. The handler ends with its scene; results that still wait are handed back by the next one.
class ZembraThreadHandler : public SingletonScript<ZembraThreadHandler> {
public:
    /// A job that throws is a fault, and its callback never runs.
    void Run(std::shared_ptr<RunInThread> job, std::shared_ptr<ThreadCallback> callback) {
        callbackResults->Run(std::move(job), std::move(callback));
    }

    /// A `func` that throws is a fault, and `action` then gets no value.
    template <std::invocable Func, class Result = std::optional<std::invoke_result_t<Func>>>
    void Run(Func func, Callback<std::type_identity_t<Result>> action) {
        const auto job = [func = std::move(func)] {
            Result result;
            Guard("ThreadHandler", [&] { result = func(); });
            return result;
        };
        Run(std::make_shared<FuncRunInThread<Result>>(job),
            std::make_shared<ActionCallback<Result>>(std::move(action)));
    }

    /// Nothing comes back.
    void Run(std::function<void()> func) { Workers::Start(std::move(func)); }

    /// From any thread.
    void AddCallback(std::shared_ptr<ThreadCallback> callback, std::any result) {
        callbackResults->Add(std::move(callback), std::move(result));
    }

private:
    static std::shared_ptr<CallbackResults> SharedResults();

    void OnUpdate() override;
    Routine Drain();

    const std::shared_ptr<CallbackResults> callbackResults = SharedResults();
};

} // namespace Zembra
