/*
 * Drives an intercepted call on the caller's thread, in a form that returns the result and one
 * that passes it to a callback. An exception from a handler or the call skips all later steps.
 */
#include "framework/AOP/Intercepted.h"

namespace Zembra::inline Aop {

ReturnMessage AopMessageSink::SyncProcessMessage(const CallMessage& message) const {
    for (const auto& handler : messageHandlers) handler->SyncPreprocess(message);
    ReturnMessage result{message.call()};
    // Handlers share one `result`, so each sees what earlier ones put there.
    for (const auto& handler : messageHandlers) handler->SyncPostprocess(message, result);
    return result;
}

MessageCtrl AopMessageSink::AsyncProcessMessage(const CallMessage& message,
                                                const std::function<void(const ReturnMessage&)>& reply) const {
    for (const auto& handler : messageHandlers) handler->AyncPreprocess(message);
    reply({message.call()});
    MessageCtrl control{.isAnswered = true};
    for (const auto& handler : messageHandlers) handler->AyncPostprocess(message, control);
    return control;
}

} // namespace Zembra::inline Aop
