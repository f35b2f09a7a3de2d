/*
 * Each update that delivers a result starts another Drain, and each Drain delivers one more in
 * every frame until it finds the list empty.
 */
#include "framework/CS/ZembraThreadHandler.h"

#include "host/core/Scoped.h"

namespace Zembra {
namespace {

const Registered<ZembraThreadHandler> registered;

struct WaitingResults {
    std::shared_ptr<CallbackResults> list = std::make_shared<CallbackResults>();
};

} // namespace

std::shared_ptr<CallbackResults> ZembraThreadHandler::SharedResults() {
    return Scoped<WaitingResults>().list;
}

void ZembraThreadHandler::OnUpdate() {
    if (callbackResults->DeliverOne()) StartRoutine(Drain());
}

Routine ZembraThreadHandler::Drain() {
    do {
        // Waits first, because the update that started this routine has already delivered a result
        // in this frame.
        co_await NextFrame();
    } while (callbackResults->DeliverOne());
}

} // namespace Zembra
