#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Zembra::inline Host {

class Fields;

/// Base of whatever has a field list or is made by name.
class Reflected {
public:
    virtual ~Reflected() = default;

    /// Lists the fields once, in order, the base's first. Layouts, JSON, tables and dumps all read this list:
    ///
    ///     void Describe(Fields& fields) override { fields("level", level)("drainPerSecond", drainPerSecond); }
    virtual void Describe(Fields&) {}
};

/// A type that can be made by name.
struct RegisteredType {
    const std::type_info& id;
    std::string fullName;  ///< With its namespaces: "Zembra.Korvan.Skills.Skill_1".
    std::string shortName; ///< "Skill_1". Short names may repeat.
    std::unique_ptr<Reflected> (*create)();
};

/// The one registry of types.
namespace Types {

/// These two know every type, registered or not.
std::string FullName(const std::type_info& type);
std::string ShortName(const std::type_info& type);

void Add(const std::type_info& type, std::unique_ptr<Reflected> (*create)());

/// The types whose full name is `name` or ends with "." and `name`; only the former when there is one.
std::vector<const RegisteredType*> Matching(std::string_view name);
/// The one matching type; null when there is none or several.
const RegisteredType* Find(std::string_view name);
const RegisteredType* Find(const std::type_info& type);
std::vector<const RegisteredType*> All();

/// A new object of the named type; null when there is no such type or it is no `Base`.
template <class Base>
std::shared_ptr<Base> Create(std::string_view name) {
    const RegisteredType* type = Find(name);
    return type ? std::dynamic_pointer_cast<Base>(std::shared_ptr<Reflected>(type->create())) : nullptr;
}

} // namespace Types

/// Registers types, from the .cpp file that defines them: `const Registered<Sprite, Label> registered;`
template <class... Type>
struct Registered {
    Registered() {
        (Types::Add(typeid(Type), []() -> std::unique_ptr<Reflected> { return std::make_unique<Type>(); }), ...);
    }
};

} // namespace Zembra::inline Host
