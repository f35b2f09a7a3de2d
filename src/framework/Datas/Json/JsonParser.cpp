/*
 * Converts between JSON text and reflected records. Reading first renames the members of the text
 * to the record's own field names, then hands the result to the field list.
 */
#include "framework/Datas/Json/JsonParser.h"

#include "framework/CS/Invariant.h"

namespace Zembra::inline Datas {
namespace {

const Field* FindInAnyCase(const Fields& fields, std::string_view name) {
    // The exact match goes first, so fields `id` and `ID` can both be reached; text with `Id` gets
    // whichever is listed first.
    if (const Field* exact = fields.Find(name)) return exact;
    const std::string lower = Invariant::ToLower(name);
    for (const Field& field : fields) {
        if (Invariant::ToLower(field.name) == lower) return &field;
    }
    return nullptr;
}

} // namespace

void NJsonLib::JsonToObject(std::string_view json, Reflected& record) const {
    const Fields fields = Fields::Of(record);
    const Json parsed = Json::Parse(json);
    Json known = Json::Object();
    for (const auto& [name, value] : parsed.Members()) {
        const Field* field = FindInAnyCase(fields, name);
        // A null is dropped like an unknown name, so the member keeps the value it had.
        if (field && !value.Is(Json::Kind::Null)) known[field->name] = value;
    }
    fields.Read(known);
}

std::string NJsonLib::ObjectToJson(const Reflected& record) const {
    return Fields::Of(record).Write().Dump();
}

std::unique_ptr<Reflected> JsonParser::JsonToObject(std::string_view json, const RegisteredType& type) {
    std::unique_ptr<Reflected> record = type.create();
    jsonLib->JsonToObject(json, *record);
    return record;
}

std::string JsonParser::ObjectToJson(const Reflected& record) {
    return jsonLib->ObjectToJson(record);
}

} // namespace Zembra::inline Datas
