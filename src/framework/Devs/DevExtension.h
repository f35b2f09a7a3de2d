#pragma once

#include "framework/Devs/Dev.h"

namespace Zembra::inline Devs::DevExtension {

/// Logs the message on behalf of any object, which the line does not mention.
template <class Object, class Message>
void Log(const Object&, const Message& message) {
    Dev::Log::D(message);
}

} // namespace Zembra::inline Devs::DevExtension
