#pragma once

#include "host/reflect/Fields.h"

namespace Zembra::inline Cs {

/// Marks an entry of a field list as a property: `fields("score", score, PropertyAttribute{})`.
struct PropertyAttribute {};

/// The members of an object as the framework sees them: those of its field list.
namespace ClassHelper {

/// Null when the member has none.
template <class T>
const T* GetAttribute(const Field& member) {
    return member.Attribute<T>();
}

/// These two are in the list's order, and valid while the object lives.
std::vector<Field> GetFields(const Reflected& object);
std::vector<Field> GetProperties(const Reflected& object);

/// The value of the field of exactly that name; null when there is none or it is no `T`.
template <class T>
T* GetValue(const Reflected* object, std::string_view fieldName) {
    if (!object) return nullptr;
    const Fields fields = Fields::Of(*object);
    const Field* field = fields.Find(fieldName);
    return field ? field->As<T>() : nullptr;
}

/// Sets a member, or with a dotted path ("stats.landed") a member's member. A failure is logged and changes nothing.
void SetProperty(Reflected& object, std::string_view path, const Json& value);
/// The same for an object that must be of the named type.
void SetProperty(std::string_view typeName, Reflected& object, std::string_view path, const Json& value);

/// A member's value as plain text: "0.7", "True", an enumeration's name. Empty for an absent one.
std::string ValueText(const Field& member);

/// A dump for log lines: "[", the type's short name, a line for each field, "]".
std::string ToString(const Reflected& object);

} // namespace ClassHelper
} // namespace Zembra::inline Cs
