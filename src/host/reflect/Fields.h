#pragma once

#include "host/core/Math.h"
#include "host/reflect/Enum.h"
#include "host/reflect/Json.h"
#include "host/reflect/Types.h"

#include <any>
#include <span>

namespace Zembra::inline Host {

class SceneObject;

/// What reading a value may need beyond its JSON.
struct ReadContext {
    SceneObject* origin = nullptr; ///< The object from which references are looked up; layouts only.
    bool strict = false;           ///< Whether a member that is no field is an error.
};

/// Pairs what a subtree holds with what its copy holds, so that references inside the copy stay inside it.
class CloneMap;

/// How a `T` is read from JSON and written to it; specialise it to allow another type in field lists:
///
///     static void Read(const Json&, T&, const ReadContext&);   // throws ContentError
///     static Json Write(const T&);
///     static void Remap(T&, const CloneMap&);                  // only where it holds references
template <class T>
struct FieldCodec;

/// The operations of one field type, with the type erased.
struct FieldType {
    const std::type_info& id;
    void (*read)(const Json&, void* value, const ReadContext&);
    Json (*write)(const void* value);
    void (*clone)(const void* from, void* to, const CloneMap&);
    const EnumTable& (*enumTable)(); ///< Null unless it is an enumeration, whose JSON is its number.
};

/// One field of one object; valid while that object lives.
struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    std::vector<std::any> attributes;

    /// The value, when the field is exactly a `T`; else null.
    template <class T>
    T* As() const {
        return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    /// The attribute of exactly that type; else null.
    template <class T>
    const T* Attribute() const {
        for (const std::any& each : attributes) {
            if (const T* attribute = std::any_cast<T>(&each)) return attribute;
        }
        return nullptr;
    }

    void Read(const Json& json, const ReadContext& context = {}) const { type->read(json, address, context); }
    Json Write() const { return type->write(address); }
};

template <class T>
void RemapField(T& value, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Remap(value, map); }) FieldCodec<T>::Remap(value, map);
}

template <class T>
inline constexpr FieldType fieldTypeOf{
    typeid(T),
    [](const Json& json, void* value, const ReadContext& context) {
        FieldCodec<T>::Read(json, *static_cast<T*>(value), context);
    },
    [](const void* value) { return FieldCodec<T>::Write(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const CloneMap& map) {
        RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), map);
    },
    []() -> const EnumTable& (*)() {
        if constexpr (std::is_enum_v<T>) return &EnumTableOf<T>;
        return nullptr;
    }(),
};

/// Anything with a `Describe(Fields&)`, derived from `Reflected` or not.
template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

/// The field list of one object.
class Fields {
public:
    template <Described T>
    static Fields Of(const T& object) {
        Fields fields;
        const_cast<T&>(object).Describe(fields);
        return fields;
    }

    /// Appends a field, with any values as its attributes. `name` must be a literal.
    template <class T, class... Attributes>
    Fields& operator()(std::string_view name, T& value, Attributes... attributes) {
        Add(name, &value, fieldTypeOf<T>);
        (list.back().attributes.emplace_back(std::move(attributes)), ...);
        return *this;
    }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    const Field* Find(std::string_view name) const;

    /// Fills the fields that a JSON object names. Throws `ContentError`, naming the field.
    void Read(const Json& object, const ReadContext& context = {}) const;
    void ReadMember(const Json::Member& member, const ReadContext& context) const;
    /// A JSON object of all fields; enumerations are written as numbers.
    Json Write() const;

private:
    void Add(std::string_view name, void* address, const FieldType& type);

    std::vector<Field> list;
};

template <class T, class... Options>
concept OneOf = (std::is_same_v<T, Options> || ...);

/// A text field takes a number or a truth value by its spelling; a number field takes a text that spells a number.
/// A `Vec3` may leave out z, or be one number for all three.
template <class T>
struct ValueCodec {
    static void Read(const Json& json, T& value, const ReadContext&);
    static Json Write(const T& value);
};

template <OneOf<bool, short, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color, Rect, Json> T>
struct FieldCodec<T> : ValueCodec<T> {};

/// Reads a member's name or number.
int ReadEnum(const Json& json, const EnumTable& table);

template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        value = static_cast<T>(ReadEnum(json, EnumTableOf<T>()));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Described T>
struct FieldCodec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) { Fields::Of(value).Read(json, context); }
    static Json Write(const T& value) { return Fields::Of(value).Write(); }
    static void Remap(T& value, const CloneMap& map) {
        for (const Field& field : Fields::Of(value)) field.type->clone(field.address, field.address, map);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, const ReadContext& context) {
        values.clear();
        if (json.Is(Json::Kind::Null)) return;
        for (const Json& item : json.Items()) {
            try {
                FieldCodec<T>::Read(item, values.emplace_back(), context);
            } catch (...) {
                values.pop_back(); // What could not be read is left out, not left empty.
                throw;
            }
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json array = Json::Array();
        for (const T& value : values) array.Items().push_back(FieldCodec<T>::Write(value));
        return array;
    }
    static void Remap(std::vector<T>& values, const CloneMap& map) {
        for (T& value : values) RemapField(value, map);
    }
};

/// A shared record is written in place, and null when absent.
template <Described T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const ReadContext& context) {
        value = json.Is(Json::Kind::Null) ? nullptr : std::make_shared<T>();
        if (value) FieldCodec<T>::Read(json, *value, context);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? FieldCodec<T>::Write(*value) : Json(); }
};

} // namespace Zembra::inline Host
