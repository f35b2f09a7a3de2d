#pragma once

#include "framework/Times/DateTime.h"

#include <any>
#include <functional>
#include <variant>

namespace Zembra::inline Aop {

/// An argument or a result of an intercepted call.
using AopValue = std::variant<std::monostate, std::string, int, float, bool, DateTime>;

/// Empty for no value.
std::string ValueText(const AopValue& value);

/// An intercepted call.
struct CallMessage {
    std::string typeName;   ///< The full name of its target's class.
    std::string methodName; ///< An accessor's is "get_" or "set_" and the property's name.
    std::vector<AopValue> args;
    std::vector<std::any> attributes; ///< Of the method or the property.
    std::function<AopValue()> call;   ///< The call itself.
};

struct ReturnMessage {
    AopValue value;
};

/// The state of a call that answers through a reply.
struct MessageCtrl {
    bool isAnswered = false;
};

/// Acts before and after every call on an intercepted object, and may replace the result.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    virtual void SyncPreprocess(const CallMessage&) {}
    virtual void SyncPostprocess(const CallMessage&, ReturnMessage&) {}
    virtual void AyncPreprocess(const CallMessage&) {}
    virtual void AyncPostprocess(const CallMessage&, MessageCtrl&) {}
};

/// The preference behind a property. Either member may be left empty.
struct AopPrefAttribute {
    std::string Key;
    AopValue DefaultValue;
};

struct AopPropertyAttribute {
    std::string Test;
};

struct AopMethodAttribute {
    std::string Test;
};

/// The look-ups answer null when the member has no such attribute.
namespace AopAttributeHelper {

template <class T>
const T* GetAttr(const CallMessage& message) {
    for (const std::any& each : message.attributes) {
        if (const T* attribute = std::any_cast<T>(&each)) return attribute;
    }
    return nullptr;
}

inline const AopPropertyAttribute* GetPropertyAttr(const CallMessage& message) {
    return GetAttr<AopPropertyAttribute>(message);
}

inline const AopMethodAttribute* GetMethodAttr(const CallMessage& message) {
    return GetAttr<AopMethodAttribute>(message);
}

inline bool IsSetMethod(const CallMessage& message) {
    return message.methodName.starts_with("set_");
}

inline bool IsGetMethod(const CallMessage& message) {
    return message.methodName.starts_with("get_");
}

} // namespace AopAttributeHelper
} // namespace Zembra::inline Aop
