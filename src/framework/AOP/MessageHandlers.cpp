/*
 * Ties a property's accessors to the preferences once the intercepted call has returned. After a
 * set, the first argument is stored under the key from GetKey; after a get, the value under that
 * same key replaces the result, read as the type the result already holds. A second handler only
 * logs sets and changes no value.
 */
#include "framework/AOP/MessageHandlers.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "host/prefs/Prefs.h"

namespace Zembra {
namespace {

using namespace AopAttributeHelper;

// The held type picks the preference call. A bool is kept as the integer 1 or 0, which Stored
// tests with == 1, and an empty value writes nothing, so an earlier entry stays.
void Store(const std::string& key, const AopValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) return Prefs::SetFloat(key, *number);
    if (const auto* flag = std::get_if<bool>(&value)) return Prefs::SetInt(key, *flag ? 1 : 0);
    if (!std::holds_alternative<std::monostate>(value)) Prefs::SetString(key, ValueText(value));
}

/// Throws when the default is of another type, or a stored date is none.
template <class T>
AopValue Stored(const std::string& key, const AopValue& declared) {
    const T fallback = std::holds_alternative<std::monostate>(declared) ? T() : std::get<T>(declared);
    if constexpr (std::is_same_v<T, int>) return Prefs::GetInt(key, fallback);
    if constexpr (std::is_same_v<T, float>) return Prefs::GetFloat(key, fallback);
    if constexpr (std::is_same_v<T, bool>) return Prefs::GetInt(key, fallback) == 1;
    if constexpr (std::is_same_v<T, std::string>) return Prefs::GetString(key, fallback);
    if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime::TryParse(Prefs::GetString(key, ValueText(declared))).value();
    }
    return fallback;
}

} // namespace

std::string PrefMessageHandler::GetKey(const CallMessage& message) {
    const auto* pref = GetAttr<AopPrefAttribute>(message);
    if (pref && !pref->Key.empty()) return pref->Key;
    // Both accessors must yield one key: get_Level and set_Level of the type Player each give
    // Player__Level. Under another scheme, values already stored would no longer be found.
    return message.typeName + "_" + Invariant::Replace(Invariant::Replace(message.methodName, "get", ""), "set", "");
}

AopValue PrefMessageHandler::GetDefaultValue(const CallMessage& message) {
    const auto* pref = GetAttr<AopPrefAttribute>(message);
    return pref ? pref->DefaultValue : AopValue();
}

void PrefMessageHandler::SyncPostprocess(const CallMessage& message, ReturnMessage& result) {
    try {
        if (IsSetMethod(message)) {
            Store(GetKey(message), message.args.at(0));
        } else if (IsGetMethod(message)) {
            const AopValue declared = GetDefaultValue(message);
            // The assignment comes last, so a throw in Stored leaves the call's own result in
            // place.
            result.value =
                std::visit([&]<class T>(const T&) { return Stored<T>(GetKey(message), declared); }, result.value);
        }
    } catch (const std::exception& error) {
        Dev::Log::E(message.methodName, ": ", error.what());
    }
}

void AnalyticsMessageHandler::SyncPostprocess(const CallMessage& message, ReturnMessage&) {
    constexpr const char* service = "Analytics";
    if (!IsSetMethod(message)) return;
    Dev::Log::D(service);
    if (const auto* attribute = GetPropertyAttr(message)) Dev::Log::D(service, ":", attribute->Test);
}

} // namespace Zembra
