#pragma once

#include "framework/AOP/Message.h"

namespace Zembra {

/// Keeps an object's properties in the preferences: a set also stores the value, and a read answers the stored one or
/// the declared default. A failure is logged and leaves the call's own result.
class PrefMessageHandler : public IMessageHandler {
public:
    void SyncPostprocess(const CallMessage& message, ReturnMessage& result) override;

    /// The declared key, else the class's full name, "__" and the property's name without any "get" or "set".
    static std::string GetKey(const CallMessage& message);
    /// Empty when none is declared.
    static AopValue GetDefaultValue(const CallMessage& message);
};

/// Logs every set. It reports to no service.
class AnalyticsMessageHandler : public IMessageHandler {
public:
    void SyncPostprocess(const CallMessage& message, ReturnMessage& result) override;
};

} // namespace Zembra
