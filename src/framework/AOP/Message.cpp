/*
 * Turns a value of an intercepted call into text by testing the types that the variant can hold.
 */
#include "framework/AOP/Message.h"

#include "framework/CS/Invariant.h"

namespace Zembra::inline Aop {

std::string ValueText(const AopValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return Invariant::ToString(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* date = std::get_if<DateTime>(&value)) return date->ToString();
    // `std::monostate` ends here, as would a type added to `AopValue` without a test above.
    return "";
}

} // namespace Zembra::inline Aop
