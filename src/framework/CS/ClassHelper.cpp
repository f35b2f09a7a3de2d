/*
 * Lists, writes and prints an object's members through its field list. A write goes by way of
 * JSON: the whole member is written out, one part of it is replaced, and the result is read back,
 * so a dotted path needs no code for each type. Errors on that way end as log lines.
 */
#include "framework/CS/ClassHelper.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"

#include <fmt/format.h>

namespace Zembra::inline Cs::ClassHelper {
namespace {

std::vector<Field> Members(const Reflected& object, bool properties) {
    std::vector<Field> members;
    for (const Field& member : Fields::Of(object)) {
        // Keeps an entry when having the attribute equals what was asked for, so the two public
        // lists never overlap and together hold each member.
        if ((member.Attribute<PropertyAttribute>() != nullptr) == properties) members.push_back(member);
    }
    return members;
}

} // namespace

std::vector<Field> GetFields(const Reflected& object) {
    return Members(object, false);
}

std::vector<Field> GetProperties(const Reflected& object) {
    return Members(object, true);
}

void SetProperty(Reflected& object, std::string_view path, const Json& value) {
    try {
        // Split gives at least one piece, so front() is valid even for an empty path, which is
        // then looked up as an empty name.
        const std::vector<std::string> names = Invariant::Split(path, '.');
        const Fields fields = Fields::Of(object);
        const Field* member = fields.Find(names.front());
        if (!member) throw std::invalid_argument("no such member");

        // For "stats.landed", whole holds all of stats and part steps down to landed inside it.
        // The assignment changes this copy; the object is not touched before Read.
        Json whole = member->Write();
        Json* part = &whole;
        for (const std::string& name : std::span(names).subspan(1)) {
            part = part->Find(name);
            if (!part) throw std::invalid_argument("no such member");
        }
        *part = value;
        member->Read(whole);
    } catch (const std::exception& error) {
        Dev::Log::E(fmt::format("{}.{}: {}", Types::ShortName(typeid(object)), path, error.what()));
    }
}

void SetProperty(std::string_view typeName, Reflected& object, std::string_view path, const Json& value) {
    const std::size_t lastDot = typeName.rfind('.');
    // "Game.Shelf" logs "Game" as well; a name with no dot, or with its only dot in front, is
    // logged alone.
    const bool namesModule = lastDot != std::string_view::npos && lastDot > 0;
    Dev::Log::D(namesModule ? fmt::format("name:{}, {}", typeName, typeName.substr(0, lastDot))
                            : fmt::format("name:{}", typeName));

    const RegisteredType* type = Types::Find(typeName);
    // The ids must be equal, so an object of a class derived from the named one is refused too.
    if (type && type->id == typeid(object)) {
        SetProperty(object, path, value);
    } else {
        Dev::Log::E(fmt::format("{} is no {}", Types::ShortName(typeid(object)), typeName));
    }
}

std::string ValueText(const Field& member) {
    if (const auto* text = member.As<std::string>()) return *text;
    // Flags and floating numbers are caught before the JSON route, which fixes their form: "True",
    // and 7 or 15 significant digits.
    if (const auto* flag = member.As<bool>()) return *flag ? "True" : "False";
    if (const auto* number = member.As<float>()) return Invariant::ToString(*number);
    if (const auto* number = member.As<double>()) return Invariant::ToString(*number);

    const Json value = member.Write();
    if (member.type->enumTable) {
        return std::string(member.type->enumTable().NameOf(static_cast<int>(value.AsInteger())));
    }
    return value.Is(Json::Kind::Null) ? "" : value.Spelling();
}

std::string ToString(const Reflected& object) {
    std::string text = "[" + Types::ShortName(typeid(object)) + "\n";
    for (const Field& field : GetFields(object)) text += fmt::format("    {}:{}\n", field.name, ValueText(field));
    return text + "]";
}

} // namespace Zembra::inline Cs::ClassHelper
