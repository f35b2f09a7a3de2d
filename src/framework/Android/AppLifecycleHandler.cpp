/*
 * Picks the activity's life-cycle message out of the named messages, parses its text and signals
 * the result.
 */
#include "framework/Android/AppLifecycleHandler.h"

#include "framework/Devs/DevException.h"
#include "host/activity/Activity.h"

namespace Zembra {
namespace {
const Registered<AppLifecycleHandler> registered;
}

AppLifecycleHandler::Message AppLifecycleHandler::GetMessage(std::string_view text) {
    const std::optional<Message> message = ParseEnum<Message>(text);
    if (!message) throw DevException("There is no life-cycle message " + std::string(text));
    return *message;
}

void AppLifecycleHandler::Handle(std::string_view text) const {
    // The text is parsed inside the guard, so an unknown one fails there, and is not even looked
    // at when nobody listens.
    if (!onHandle.IsEmpty()) Guard("AppLifecycleHandler", [&] { onHandle(GetMessage(text)); });
}

void AppLifecycleHandler::OnMessage(const NamedMessage& message) {
    if (message.name == Activity::lifecycleMessage) Handle(message.text);
}

} // namespace Zembra
