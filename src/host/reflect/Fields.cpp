#include "host/reflect/Fields.h"

#include "host/core/Faults.h"

#include <charconv>

namespace Zembra::inline Host {
namespace {

Json Unquoted(const Json& json) {
    return json.Is(Json::Kind::Text) ? Json::Parse(json.AsText()) : json;
}

/// Reads `least` to four numbers over the defaults.
Vec4 ReadNumbers(const Json& json, std::size_t least, std::size_t most, Vec4 numbers) {
    const std::vector<Json>& items = json.Items();
    if (items.size() < least || items.size() > most)
        throw ContentError("expected " + std::to_string(most) + " numbers");
    for (std::size_t i = 0; i < items.size(); ++i) numbers[static_cast<int>(i)] = items[i].AsFloat();
    return numbers;
}

void ReadValue(const Json& json, bool& value) {
    const bool spelt = json.Is(Json::Kind::Text) && (json.AsText() == "True" || json.AsText() == "False");
    value = spelt ? json.AsText() == "True" : Unquoted(json).AsBool();
}

template <OneOf<short, int, std::int64_t> Integer>
void ReadValue(const Json& json, Integer& value) {
    const std::int64_t number = Unquoted(json).AsInteger();
    if (!std::in_range<Integer>(number)) throw ContentError(json.Spelling() + " is out of range");
    value = static_cast<Integer>(number);
}

template <std::floating_point Real>
void ReadValue(const Json& json, Real& value) {
    value = static_cast<Real>(Unquoted(json).AsNumber());
}

void ReadValue(const Json& json, std::string& value) {
    if (json.Is(Json::Kind::Array) || json.Is(Json::Kind::Object)) throw ContentError("expected a text");
    value = json.Is(Json::Kind::Null) ? "" : json.Spelling();
}

void ReadValue(const Json& json, Vec2& value) {
    value = json.Is(Json::Kind::Number) ? Vec2(json.AsFloat()) : Vec2(ReadNumbers(json, 2, 2, {}));
}

void ReadValue(const Json& json, Vec3& value) {
    value = json.Is(Json::Kind::Number) ? Vec3(json.AsFloat()) : Vec3(ReadNumbers(json, 2, 3, Vec4(value, 0)));
}

void ReadValue(const Json& json, Vec4& value) {
    value = ReadNumbers(json, 4, 4, {});
}

void ReadValue(const Json& json, Rect& value) {
    const Vec4 numbers = ReadNumbers(json, 4, 4, {});
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Vec4 ReadHexColor(const std::string& text) {
    const std::string digits = text.size() == 7 ? text + "ff" : text;
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        throw ContentError("\"" + text + "\" is no colour");
    }
    return Vec4(bits >> 24, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255) / 255.0f;
}

void ReadValue(const Json& json, Color& value) {
    const Vec4 rgba = json.Is(Json::Kind::Text) ? ReadHexColor(json.AsText()) : ReadNumbers(json, 3, 4, Vec4(1));
    value = {rgba.r, rgba.g, rgba.b, rgba.a};
}

void ReadValue(const Json& json, Json& value) {
    value = json;
}

} // namespace

template <class T>
void ValueCodec<T>::Read(const Json& json, T& value, const ReadContext&) {
    ReadValue(json, value);
}

template <class T>
Json ValueCodec<T>::Write(const T& value) {
    if constexpr (OneOf<T, Vec2, Vec3, Vec4>) {
        Json numbers = Json::Array();
        for (int i = 0; i < T::length(); ++i) numbers.Items().emplace_back(value[i]);
        return numbers;
    } else if constexpr (OneOf<T, Color>) {
        return Json::Array({value.r, value.g, value.b, value.a});
    } else if constexpr (OneOf<T, Rect>) {
        return Json::Array({value.x, value.y, value.width, value.height});
    } else {
        return value;
    }
}

template struct ValueCodec<bool>;
template struct ValueCodec<short>;
template struct ValueCodec<int>;
template struct ValueCodec<std::int64_t>;
template struct ValueCodec<float>;
template struct ValueCodec<double>;
template struct ValueCodec<std::string>;
template struct ValueCodec<Vec2>;
template struct ValueCodec<Vec3>;
template struct ValueCodec<Vec4>;
template struct ValueCodec<Color>;
template struct ValueCodec<Rect>;
template struct ValueCodec<Json>;

int ReadEnum(const Json& json, const EnumTable& table) {
    if (json.Is(Json::Kind::Number)) return static_cast<int>(json.AsInteger());
    if (const std::optional<int> value = table.ValueOf(json.AsText())) return *value;
    std::string names;
    for (const auto& member : table.Members()) (names += ' ') += member.second;
    throw ContentError("\"" + json.AsText() + "\" is none of:" + names);
}

void Fields::Add(std::string_view name, void* address, const FieldType& type) {
    list.push_back({name, address, &type, {}});
}

const Field* Fields::Find(std::string_view name) const {
    for (const Field& field : list) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

void Fields::ReadMember(const Json::Member& member, const ReadContext& context) const {
    try {
        if (const Field* field = Find(member.key)) {
            field->Read(member.value, context);
        } else if (context.strict) {
            throw ContentError("there is no such field");
        }
    } catch (const ContentError& error) {
        throw ContentError("field \"" + member.key + "\": " + error.what());
    }
}

void Fields::Read(const Json& object, const ReadContext& context) const {
    for (const Json::Member& member : object.Members()) ReadMember(member, context);
}

Json Fields::Write() const {
    Json object = Json::Object();
    for (const Field& field : list) object[field.name] = field.Write();
    return object;
}

} // namespace Zembra::inline Host
