#include "host/reflect/Json.h"

#include "host/core/Faults.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Zembra::inline Host {
namespace {

template <class Real>
std::string SpellReal(Real value) {
    char digits[32];
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, std::isfinite(value) ? value : 0).ptr);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const char* KindName(Json::Kind kind) {
    constexpr const char* names[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    return names[static_cast<int>(kind)];
}

} // namespace

/// Builds a value from the parser's events, which alone carry a number's spelling.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        return number_float(static_cast<double>(value), std::to_string(value));
    }
    bool number_float(number_float_t value, const string_t& spelling) override {
        Json number(value);
        number.text = spelling;
        return Put(std::move(number));
    }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool key(string_t& name) override {
        open.back().members.push_back({std::move(name), {}});
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view text = error.what();
        throw ContentError(std::string(text.substr(text.find("] ") + 2)));
    }

private:
    static constexpr std::size_t deepest = 200;

    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().Is(Json::Kind::Array)) {
            open.back().items.push_back(std::move(value));
        } else {
            open.back().members.back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (open.size() == deepest) throw ContentError("nested too deeply");
        open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(open.back());
        open.pop_back();
        return Put(std::move(container));
    }

    std::vector<Json> open;
};

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), number(value) {}
Json::Json(int value) : Json(std::int64_t{value}) {}
Json::Json(std::int64_t value) : kind(Kind::Number), number(static_cast<double>(value)), text(std::to_string(value)) {}
Json::Json(float value) : kind(Kind::Number), number(value), text(SpellReal(value)) {}
Json::Json(double value) : kind(Kind::Number), number(value), text(SpellReal(value)) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.kind = Kind::Array;
    array.items = std::move(items);
    return array;
}

Json Json::Object() {
    Json object;
    object.kind = Kind::Object;
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::string list;
    const auto append = [&list](const std::string& entry) { (list += list.empty() ? "" : ",") += entry; };
    switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return AsBool() ? "true" : "false";
    case Kind::Number: return text;
    case Kind::Text: return Quote(text);
    case Kind::Array:
        for (const Json& item : items) append(item.Dump());
        return "[" + list + "]";
    case Kind::Object: break;
    }
    for (const Member& member : members) append(Quote(member.key) + ":" + member.value.Dump());
    return "{" + list + "}";
}

bool Json::IsInteger() const {
    return kind == Kind::Number && text.find_first_of(".eE") == std::string::npos;
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return number != 0;
}

double Json::AsNumber() const {
    Expect(Kind::Number);
    return number;
}

std::int64_t Json::AsInteger() const {
    Expect(Kind::Number);
    std::int64_t value = 0;
    if (IsInteger() && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc()) return value;
    if (std::abs(number) >= 0x1p63) throw ContentError(text + " is out of range");
    return std::llrint(number);
}

const std::string& Json::AsText() const {
    Expect(Kind::Text);
    return text;
}

std::string Json::Spelling() const {
    return kind == Kind::Text ? text : Dump();
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return items;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return members;
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) throw ContentError("\"" + std::string(key) + "\" is missing");
    return *value;
}

Json& Json::operator[](std::string_view key) {
    if (kind == Kind::Null) kind = Kind::Object;
    if (Json* value = Find(key)) return *value;
    return members.emplace_back(Member{std::string(key), {}}).value;
}

void Json::Erase(std::string_view key) {
    std::erase_if(Members(), [key](const Member& member) { return member.key == key; });
}

void Json::Expect(Kind wanted) const {
    if (kind != wanted) throw ContentError(std::string("expected ") + KindName(wanted) + ", found " + KindName(kind));
}

} // namespace Zembra::inline Host
