#include "host/reflect/Types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

namespace Zembra::inline Host::Types {
namespace {

/// By short name.
std::multimap<std::string, RegisteredType, std::less<>>& Registry() {
    static std::multimap<std::string, RegisteredType, std::less<>> registry;
    return registry;
}

} // namespace

std::string FullName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelt(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                            &std::free);
    std::string name = spelt ? spelt.get() : type.name();
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, 1, '.');
    return name;
}

std::string ShortName(const std::type_info& type) {
    const std::string name = FullName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

void Add(const std::type_info& type, std::unique_ptr<Reflected> (*create)()) {
    if (!Find(type)) Registry().emplace(ShortName(type), RegisteredType{type, FullName(type), ShortName(type), create});
}

std::vector<const RegisteredType*> Matching(std::string_view name) {
    std::vector<const RegisteredType*> matches;
    for (auto [each, end] = Registry().equal_range(name.substr(name.rfind('.') + 1)); each != end; ++each) {
        const std::string& fullName = each->second.fullName;
        if (fullName == name) return {&each->second};
        if (fullName.ends_with(name) && fullName[fullName.size() - name.size() - 1] == '.') {
            matches.push_back(&each->second);
        }
    }
    return matches;
}

const RegisteredType* Find(std::string_view name) {
    const std::vector<const RegisteredType*> matches = Matching(name);
    return matches.size() == 1 ? matches.front() : nullptr;
}

const RegisteredType* Find(const std::type_info& type) {
    for (auto [each, end] = Registry().equal_range(ShortName(type)); each != end; ++each) {
        if (each->second.id == type) return &each->second;
    }
    return nullptr;
}

std::vector<const RegisteredType*> All() {
    std::vector<const RegisteredType*> types;
    for (const auto& entry : Registry()) types.push_back(&entry.second);
    return types;
}

} // namespace Zembra::inline Host::Types
