#pragma once

#include <array>
#include <string>

namespace Zembra::Korvan {

/// Counts names. It holds no pointers, so that launches in processes of their own can add to a `Shared` one.
class Census {
public:
    /// Throws when there is no room for another name. Long names are cut off.
    void Add(std::string_view name);
    int CountOf(std::string_view name) const;
    std::size_t Size() const { return size; }

    /// "name count, name count", in alphabetical order.
    std::string ToString() const;

private:
    static constexpr std::size_t longestName = 63, mostNames = 1024;

    struct Entry {
        char name[longestName + 1];
        int count;
    };

    /// `size` for a name that has not been counted.
    std::size_t IndexOf(std::string_view name) const;

    std::array<Entry, mostNames> entries = {};
    std::size_t size = 0;
};

} // namespace Zembra::Korvan
