#pragma once

#include "host/reflect/Fields.h"

namespace Zembra::inline Datas {

/// Turns a JSON object into a record and back.
class JsonLib {
public:
    virtual ~JsonLib() = default;

    /// Fills the members that the text names and leaves the others. Throws `ContentError`.
    virtual void JsonToObject(std::string_view json, Reflected& record) const = 0;
    virtual std::string ObjectToJson(const Reflected& record) const = 0;
};

/// On the host's JSON. Names are matched exactly, failing that in any letter case; unknown ones are ignored.
/// It writes compact text, with enumerations as numbers.
class NJsonLib : public JsonLib {
public:
    void JsonToObject(std::string_view json, Reflected& record) const override;
    std::string ObjectToJson(const Reflected& record) const override;
};

/// The way to the `JsonLib` in use. Any thread may call it.
namespace JsonParser {

inline std::unique_ptr<JsonLib> jsonLib = std::make_unique<NJsonLib>();

template <class T>
T JsonToObject(std::string_view json) {
    T record;
    jsonLib->JsonToObject(json, record);
    return record;
}

std::unique_ptr<Reflected> JsonToObject(std::string_view json, const RegisteredType& type);
std::string ObjectToJson(const Reflected& record);

} // namespace JsonParser
} // namespace Zembra::inline Datas
