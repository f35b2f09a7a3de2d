#pragma once

#include "framework/CS/DontDestroy.h"

#include <any>
#include <map>

namespace Zembra {

/// A routine that waits once and then makes a call.
Routine CallAfter(RoutineWait wait, Callback<> call);

/// Runs work later on the main loop, and keeps a table of callbacks by code.
class Handler : public DontDestroy<Handler> {
public:
    static constexpr const char* holderName = "_Handler";

    struct Message {
        int what = 0;
        std::any message = {};
    };
    /// The message is null where none was given.
    using HandlerEvent = Callback<const Message*>;

    /// Calls back once `seconds` of game time have passed, and never inside this call. It cannot be cancelled: a
    /// callback with an owner is skipped once the owner is gone, and one without runs in whatever scene is there.
    ///
    ///     Handler::GetInstance().HandleDelay({this, [this] { RingBell(); }}, 2);
    void HandleDelay(Callback<> callback, float seconds);
    void HandleDelay(HandlerEvent callback, Message message, float seconds);

    /// These call back at once, unguarded.
    static void Handle(const HandlerEvent& callback) { callback(nullptr); }
    static void Handle(const HandlerEvent& callback, const Message& message) { callback(&message); }

    /// Replaces an earlier callback of that code.
    void AddHandlerEvent(int what, HandlerEvent callback) { handlerEventMap[what] = std::move(callback); }
    void RemoveHandlerEvent(int what) { handlerEventMap.erase(what); }
    /// Empty for a code without a callback.
    HandlerEvent GetHandlerEvent(int what) const;
    void Clear() { handlerEventMap.clear(); }

    /// These call the code's callback, if it has one.
    void SendMessage(int what) const { Handle(GetHandlerEvent(what)); }
    void SendMessage(const Message& message) const { Handle(GetHandlerEvent(message.what), message); }

private:
    std::map<int, HandlerEvent> handlerEventMap;
};

} // namespace Zembra
