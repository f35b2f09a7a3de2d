/*
 * Runs a callback once after a wait, as a routine, and looks callbacks up by code.
 */
#include "framework/Async/Handler.h"

namespace Zembra {
namespace {
const Registered<Handler> registered;
}

// Both parameters are taken by value, so the suspended routine still owns them after the caller
// has returned.
Routine CallAfter(RoutineWait wait, Callback<> call) {
    co_await wait;
    call();
}

void Handler::HandleDelay(Callback<> callback, float seconds) {
    StartRoutine(CallAfter(Wait(seconds), std::move(callback)));
}

void Handler::HandleDelay(HandlerEvent callback, Message message, float seconds) {
    // The message lives in the lambda, so the callback must not keep the pointer beyond its call.
    HandleDelay([callback = std::move(callback), message = std::move(message)] { callback(&message); }, seconds);
}

Handler::HandlerEvent Handler::GetHandlerEvent(int what) const {
    const auto found = handlerEventMap.find(what);
    return found == handlerEventMap.end() ? HandlerEvent() : found->second;
}

} // namespace Zembra
