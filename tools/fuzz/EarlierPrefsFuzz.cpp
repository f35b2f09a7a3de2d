// Feeds arbitrary bytes to the reader of an earlier build's prefs.json, and holds it to its promise: it never
// crashes nor hangs, refuses only what is no object, carries over only what the input holds, reads back what it
// carried the same, and reads a valid file as the whole-file parser did before it.

#include "host/core/Faults.h"
#include "host/prefs/EarlierPrefs.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Zembra;
using Prefs::EarlierFile;
using Prefs::Values;

[[noreturn]] void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

void Hold(bool kept, const char* promise) {
    if (!kept) Broken(promise);
}

bool BeginsAnObject(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::size_t first = text.find_first_not_of(" \t\n\r");
    return first != std::string_view::npos && text[first] == '{';
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char each : text) {
        if (each == '"' || each == '\\') {
            (quoted += '\\') += each;
        } else if (static_cast<unsigned char>(each) < ' ') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(static_cast<unsigned char>(each)));
            quoted += escape;
        } else {
            quoted += each;
        }
    }
    return quoted + "\"";
}

/// The values as a file that holds them exactly: a float spelt as its double, with a point.
std::string Written(const Values& values) {
    std::string file = "{";
    for (const auto& [key, value] : values) {
        if (file.size() > 1) file += ",";
        file += Quoted(key) + ":";
        if (const int* whole = std::get_if<int>(&value)) {
            file += std::to_string(*whole);
        } else if (const float* number = std::get_if<float>(&value)) {
            char digits[64];
            std::string spelt(digits, std::to_chars(digits, digits + sizeof digits, double(*number)).ptr);
            file += spelt.find_first_of(".e") == std::string::npos ? spelt + ".0" : spelt;
        } else {
            file += Quoted(std::get<std::string>(value));
        }
    }
    return file + "}";
}

/// What the whole-file parser that came before made of a valid file, by its rules and to its depth of 200; none when
/// it refused the file. The first of the names is the count of the object's pairs.
class AsBefore : public nlohmann::json_sax<nlohmann::json> {
public:
    static std::optional<EarlierFile> Read(std::string_view text) {
        AsBefore reader;
        if (!nlohmann::json::sax_parse(text, &reader) || !reader.isObject) return std::nullopt;
        reader.read.leftOut.insert(reader.read.leftOut.begin(), std::to_string(reader.pairs));
        return std::move(reader.read);
    }

    bool null() override { return Put(std::nullopt, "null"); }
    bool boolean(bool value) override { return Put(value ? 1 : 0); }
    bool number_integer(number_integer_t value) override { return Put(Prefs::Narrowed(std::int64_t{value})); }
    bool number_unsigned(number_unsigned_t value) override {
        constexpr auto largest = std::uint64_t(std::numeric_limits<std::int64_t>::max());
        return Put(Prefs::Narrowed(std::int64_t(std::min(value, largest))));
    }
    bool number_float(number_float_t value, const string_t& spelling) override {
        if (spelling.find_first_of(".eE") != std::string::npos) return Put(Prefs::Narrowed(value));
        return Put(value < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max());
    }
    bool string(string_t& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open("an object"); }
    bool key(string_t& name) override {
        if (depth == 1) current = name;
        if (depth == 1) ++pairs;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open("a list"); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    EarlierFile read;
    std::string current; ///< The key of the top-level pair being read.
    int depth = 0;
    std::size_t pairs = 0; ///< How many the object has, two of one key included.
    bool isObject = false;

    bool Open(const char* kind) {
        if (depth == 0) isObject = std::string_view(kind) == "an object";
        if (depth == 1) Put(std::nullopt, kind);
        return ++depth <= 200;
    }

    bool Close() {
        --depth;
        return true;
    }

    bool Put(std::optional<BoundValue> value, const char* kind = "") {
        if (depth != 1) return true;
        if (!value) {
            read.leftOut.push_back(Prefs::Shown(current) + " (" + kind + ")");
        } else if (Prefs::IsTooLarge(current, *value)) {
            read.leftOut.push_back(Prefs::Shown(current) + " (larger than 64 kB)");
        } else {
            Prefs::Merge(read.values, current, *value);
        }
        return true;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    EarlierFile read;
    try {
        read = Prefs::ReadEarlierFile(input);
    } catch (const ContentError&) {
        Hold(!BeginsAnObject(input), "only what is no object is refused");
        return 0;
    }
    Hold(BeginsAnObject(input), "what is no object is refused");
    Hold(read.leftOut.size() <= 21, "at most twenty names and a count");

    const bool hasEscapes = input.find('\\') != std::string_view::npos;
    for (const auto& [key, value] : read.values) {
        Hold(!Prefs::IsTooLarge(key, value), "nothing larger than the store takes is carried");
        if (const float* number = std::get_if<float>(&value)) Hold(std::isfinite(*number), "floats are finite");
        // Without escapes, a key or a text is carried byte for byte between its quotes.
        if (hasEscapes) continue;
        Hold(input.find('"' + key + '"') != std::string_view::npos, "each key carried is in the input");
        if (const std::string* text = std::get_if<std::string>(&value)) {
            Hold(input.find('"' + *text + '"') != std::string_view::npos, "each text carried is in the input");
        }
    }

    const EarlierFile again = Prefs::ReadEarlierFile(Written(read.values));
    Hold(again.values == read.values, "what is carried reads back the same");
    Hold(again.leftOut.empty(), "what is carried reads back whole");

    std::optional<EarlierFile> before = AsBefore::Read(input);
    const std::size_t pairs = before ? std::stoul(before->leftOut.front()) : 0;
    if (before) before->leftOut.erase(before->leftOut.begin());
    // Of a valid file whose keys differ, what a piece of it carries, the whole carries the same: a pair that the cut
    // changed (a number shortened) is left out.
    if (before && pairs == before->values.size() + before->leftOut.size()) {
        for (const std::size_t cut : {size / 2, size / 3, size - 1}) {
            const std::string_view piece = input.substr(0, cut);
            if (!BeginsAnObject(piece)) continue;
            for (const auto& [key, value] : Prefs::ReadEarlierFile(piece).values) {
                const auto whole = read.values.find(key);
                Hold(whole != read.values.end() && whole->second == value, "a cut changes no pair that it keeps");
            }
        }
    }
    if (before) {
        Hold(read.values == before->values, "a valid file is carried as before");
        // The parser before took a NUL byte after the object for the end of the file; what follows it is named now.
        std::vector<std::string> named = read.leftOut;
        if (!named.empty() && named.back() == "what follows the settings") named.pop_back();
        if (before->leftOut.size() <= 20) Hold(named == before->leftOut, "a valid file is named as before");
    }
    return 0;
}
