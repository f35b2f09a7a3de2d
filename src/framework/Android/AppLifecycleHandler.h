#pragma once

#include "framework/CS/DontDestroy.h"

namespace Zembra {

/// Passes the activity's life-cycle messages on.
class AppLifecycleHandler : public DontDestroy<AppLifecycleHandler> {
public:
    /// Named as the activity spells them.
    enum class Message { onCreate, onStart, onResume, onPause, onStop, onDestroy };

    Signal<Message> onHandle;

    /// Throws `DevException` for a text that names no message.
    static Message GetMessage(std::string_view text);

    /// While anyone listens, a text that names no message is a fault.
    void Handle(std::string_view text) const;
    void Clear() { onHandle.Clear(); }

    void OnMessage(const NamedMessage& message) override;
};

} // namespace Zembra
