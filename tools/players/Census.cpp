/*
 * Keeps the counts in a flat table searched from the front, where an index equal to `size` means a
 * name not yet counted.
 */
#include "players/Census.h"

#include <fmt/format.h>

#include <set>

namespace Zembra::Korvan {

void Census::Add(std::string_view name) {
    const std::size_t index = IndexOf(name);
    // `copy` adds no terminator; the zeroed last character of the entry serves as one.
    if (index == size) name.copy(entries.at(size++).name, longestName);
    ++entries[index].count;
}

int Census::CountOf(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index < size ? entries[index].count : 0;
}

std::string Census::ToString() const {
    std::set<std::string> lines;
    for (std::size_t index = 0; index < size; ++index)
        lines.insert(fmt::format("{} {}", entries[index].name, entries[index].count));
    return fmt::format("{}", fmt::join(lines, ", "));
}

// Cutting as `Add` does makes names with the same first 63 characters share a count.
std::size_t Census::IndexOf(std::string_view name) const {
    std::size_t index = 0;
    while (index < size && name.substr(0, longestName) != entries[index].name) ++index;
    return index;
}

} // namespace Zembra::Korvan
