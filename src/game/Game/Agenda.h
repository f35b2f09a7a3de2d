#pragma once

#include "framework/Async/Handler.h"

namespace Zembra::Korvan {

/// Steps to take later, in game time, that can be dropped together: a replayed bout must not hear from the attempt
/// that it abandoned. They are also dropped with the agenda, so a step may capture the `this` of its holder.
class Agenda {
public:
    void After(float seconds, std::function<void()> step) {
        Handler::GetInstance().HandleDelay(Callback<>(page.get(), std::move(step)), seconds);
    }
    void Clear() { page = std::make_unique<Page>(); }

private:
    struct Page final : Tracked {};

    std::unique_ptr<Page> page = std::make_unique<Page>();
};

} // namespace Zembra::Korvan
