/*
 * Cuts a compiler-written signature into a table of enumerator names and numbers once, in the
 * constructor, which both lookups then scan in order.
 */
#include "host/reflect/Enum.h"

namespace Zembra::inline Host {

// The compiler lists the values as "{Ns::Kind::First, (Ns::Kind)1, ...}": one without a name ends in a cast.
EnumTable::EnumTable(std::string_view signature, int first) {
    std::string_view rest = signature.substr(signature.find("= ") + 3);
    // Drops the closing "}]", as the line before skipped "= {".
    rest = rest.substr(0, rest.rfind(']') - 1);
    for (int value = first; !rest.empty(); ++value) {
        const std::size_t comma = rest.find(", ");
        const std::string_view spelling = rest.substr(0, comma);
        // In "(Ns::Kind)1" the last match is the bracket, so nothing is added, yet the value still
        // counts on and later names keep their right numbers.
        const std::size_t start = spelling.find_last_of(":)");
        if (start != std::string_view::npos && spelling[start] == ':') {
            members.emplace_back(value, spelling.substr(start + 1));
        }
        rest = comma == std::string_view::npos ? "" : rest.substr(comma + 2);
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (const auto& [number, name] : members) {
        if (number == value) return name;
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view wanted) const {
    for (const auto& [number, name] : members) {
        if (name == wanted) return number;
    }
    return std::nullopt;
}

} // namespace Zembra::inline Host
