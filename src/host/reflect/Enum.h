#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zembra::inline Host {

/// The names of an enumeration's members, as the compiler spells them.
class EnumTable {
public:
    /// `signature` lists the enumeration's values from `first` upwards.
    EnumTable(std::string_view signature, int first);

    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    /// By exact name.
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<int, std::string>>& Members() const { return members; }

private:
    std::vector<std::pair<int, std::string>> members;
};

/// Members from -1 up to this value have names. Specialise it beside an enumeration that goes higher.
template <class Enum>
inline constexpr int highestEnumValue = 63;

template <auto... Values>
const char* SpellEnumValues() {
    return __PRETTY_FUNCTION__;
}

/// The table of a scoped enumeration.
template <class Enum>
const EnumTable& EnumTableOf() {
    static const EnumTable table = []<int... Index>(std::integer_sequence<int, Index...>) {
        return EnumTable(SpellEnumValues<static_cast<Enum>(Index - 1)...>(), -1);
    }(std::make_integer_sequence<int, highestEnumValue<Enum> + 2>());
    return table;
}

/// Empty for a value without a name.
template <class Enum>
std::string EnumName(Enum value) {
    return std::string(EnumTableOf<Enum>().NameOf(static_cast<int>(value)));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Zembra::inline Host
