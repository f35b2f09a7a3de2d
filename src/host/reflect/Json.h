#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zembra::inline Host {

/// A JSON value. Objects keep their members' order and numbers keep their spelling.
/// Asking for another kind than it holds throws `ContentError`.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Spelt as briefly as reads back the same, with ".0" after a whole number.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(const char* value);

    static Json Array(std::vector<Json> items = {});
    static Json Object();

    /// Throws `ContentError`, with the line and column.
    static Json Parse(std::string_view text);
    /// Compact text.
    std::string Dump() const;

    bool Is(Kind wanted) const { return kind == wanted; }
    /// Whether it is a number spelt without a fraction or an exponent.
    bool IsInteger() const;

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    /// A text as it is, anything else as it is written.
    std::string Spelling() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// An object's member; null when it has none of that name.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// An object's member, which must exist.
    const Json& At(std::string_view key) const;
    /// An object's member, appended when missing. A null value becomes an object first.
    Json& operator[](std::string_view key);
    void Erase(std::string_view key);

private:
    friend class JsonBuilder;

    void Expect(Kind wanted) const;

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
};

struct Json::Member {
    std::string key;
    Json value;
};

} // namespace Zembra::inline Host
