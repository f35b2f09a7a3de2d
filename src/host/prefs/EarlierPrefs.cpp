#include "host/prefs/EarlierPrefs.h"

#include "host/core/Faults.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace Zembra::inline Host::Prefs {
namespace {

/// Names beyond these are counted, not listed: a notice of thousands of names helps no one.
constexpr std::size_t mostNamed = 20;

enum class Outcome {
    read,       ///< The value is complete and can be kept.
    leftOut,    ///< The value is complete, but the store does not keep its kind.
    unreadable, ///< The value cannot be read; reading goes on past it.
    cut,        ///< The text ends within the value.
};

bool IsBlank(char each) {
    return each == ' ' || each == '\t' || each == '\n' || each == '\r';
}

bool IsDigit(char each) {
    return each >= '0' && each <= '9';
}

std::optional<unsigned> HexDigit(char each) {
    if (IsDigit(each)) return unsigned(each - '0');
    if (each >= 'a' && each <= 'f') return unsigned(each - 'a' + 10);
    if (each >= 'A' && each <= 'F') return unsigned(each - 'A' + 10);
    return std::nullopt;
}

void AppendUtf8(std::string& text, std::uint32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

/// Whether a spelling follows JSON's grammar of numbers: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsNumber(std::string_view spelling) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t first = at;
        while (at < spelling.size() && IsDigit(spelling[at])) ++at;
        return at - first;
    };
    if (at < spelling.size() && spelling[at] == '-') ++at;
    const std::size_t whole = at;
    const std::size_t wholeDigits = digits();
    if (wholeDigits == 0 || (wholeDigits > 1 && spelling[whole] == '0')) return false;
    if (at < spelling.size() && spelling[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < spelling.size() && (spelling[at] == 'e' || spelling[at] == 'E')) {
        ++at;
        if (at < spelling.size() && (spelling[at] == '+' || spelling[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == spelling.size();
}

/// Whether a number whose double is out of range is too large rather than too small: its first significant digit
/// stands that many places before the point, plus the exponent.
bool IsTooLargeForADouble(std::string_view spelling) {
    const std::size_t exponentAt = spelling.find_first_of("eE");
    const std::string_view mantissa = spelling.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false; // Zero is never too large.
    std::int64_t places = first < point ? std::int64_t(point - first) : -std::int64_t(first - point - 1);
    if (exponentAt == std::string_view::npos) return places > 0;
    std::string_view exponent = spelling.substr(exponentAt + 1);
    const bool isNegative = exponent.starts_with('-');
    if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
    std::int64_t power = 0;
    for (const char digit : exponent) power = std::min<std::int64_t>(power * 10 + (digit - '0'), 1'000'000'000);
    return places + (isNegative ? -power : power) > 0;
}

/// The value of a spelling that `IsNumber`, held within the store's kinds.
BoundValue NumberValue(std::string_view spelling) {
    const char* begin = spelling.data();
    const char* end = begin + spelling.size();
    if (spelling.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t whole = 0;
        if (std::from_chars(begin, end, whole).ec == std::errc()) return Narrowed(whole);
        return Narrowed(spelling.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                                  : std::numeric_limits<std::int64_t>::max());
    }
    double number = 0;
    if (std::from_chars(begin, end, number).ec == std::errc()) return Narrowed(number);
    const double held = IsTooLargeForADouble(spelling) ? std::numeric_limits<double>::max() : 0.0;
    return Narrowed(spelling.starts_with('-') ? -held : held);
}

class Reader {
public:
    explicit Reader(std::string_view file) : text(file) {}

    EarlierFile Read() {
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        SkipBlanks();
        if (at == text.size() || text[at] != '{') throw ContentError("it holds no object");
        ++at;
        ReadPairs();
        if (unnamed > 0) read.leftOut.push_back(fmt::format("and {} more", unnamed));
        return std::move(read);
    }

private:
    std::string_view text;
    std::size_t at = 0;
    EarlierFile read;
    std::size_t unnamed = 0;

    bool AtEnd() const { return at == text.size(); }

    void Name(std::string what) {
        if (read.leftOut.size() < mostNamed) {
            read.leftOut.push_back(std::move(what));
        } else {
            ++unnamed;
        }
    }

    void NameKey(const std::string& key, std::string_view why) { Name(fmt::format("{} ({})", Shown(key), why)); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text[at])) ++at;
    }

    void ReadPairs() {
        while (true) {
            SkipBlanks();
            if (AtEnd()) return Name("the end of the file (cut short)");
            const char next = text[at];
            if (next == '}') return ReadTail();
            if (next == ',') { // One too many costs nothing.
                ++at;
                continue;
            }
            if (next != '"') {
                Name("a setting whose name cannot be read");
                if (!SkipToNextPair()) return;
                continue;
            }
            std::string key;
            const Outcome keyRead = ReadText(key);
            if (keyRead == Outcome::cut) return Name("the end of the file (cut short)");
            if (keyRead != Outcome::read) {
                Name("a setting whose name cannot be read");
                if (!SkipToNextPair()) return;
                continue;
            }
            if (!ReadPair(key)) return;
        }
    }

    /// Reads what follows a key. False once the text is over.
    bool ReadPair(const std::string& key) {
        SkipBlanks();
        if (AtEnd()) {
            NameKey(key, "cut short");
            return false;
        }
        if (text[at] != ':') {
            NameKey(key, "cannot be read");
            return SkipToNextPair();
        }
        ++at;
        SkipBlanks();
        BoundValue value;
        std::string_view kind;
        const Outcome outcome = ReadValue(value, kind);
        if (outcome == Outcome::cut) {
            // A list or an object would have been left out whole; what followed it is lost as well.
            NameKey(key, kind.empty() ? "cut short" : kind);
            if (!kind.empty()) Name("the end of the file (cut short)");
            return false;
        }
        if (outcome == Outcome::unreadable) {
            NameKey(key, "cannot be read");
            return SkipToNextPair();
        }
        // A value is whole once a comma, the brace, a blank or the next key's quote follows it.
        SkipBlanks();
        const bool isFollowed = AtEnd() || text[at] == ',' || text[at] == '}' || text[at] == '"';
        if (!isFollowed) {
            NameKey(key, "cannot be read");
            return SkipToNextPair();
        }
        if (outcome == Outcome::leftOut) {
            NameKey(key, kind);
        } else if (IsTooLarge(key, value)) {
            NameKey(key, fmt::format("larger than {} kB", largestText / 1024));
        } else {
            Merge(read.values, key, std::move(value));
        }
        if (!AtEnd() && text[at] == ',') ++at;
        return true;
    }

    /// Reads the value at `at`. A kind that the store does not keep is named in `kind`: also when the text ends
    /// within a list or an object, which would have been left out whole.
    Outcome ReadValue(BoundValue& value, std::string_view& kind) {
        if (AtEnd()) return Outcome::cut;
        const char first = text[at];
        if (first == '"') {
            std::string textValue;
            const Outcome outcome = ReadText(textValue);
            value = std::move(textValue);
            return outcome;
        }
        if (first == '[' || first == '{') {
            kind = first == '[' ? "a list" : "an object";
            return SkipNested() ? Outcome::leftOut : Outcome::cut;
        }
        if (first == '-' || IsDigit(first)) return ReadNumber(value);
        return ReadWord(value, kind);
    }

    /// A text, from its opening quote on. One broken by a control character, such as a line's end, stops before it.
    Outcome ReadText(std::string& into) {
        ++at;
        bool isSound = true;
        while (true) {
            if (AtEnd()) return Outcome::cut;
            const char each = text[at];
            if (each == '"') {
                ++at;
                return isSound ? Outcome::read : Outcome::unreadable;
            }
            if (static_cast<unsigned char>(each) < ' ' && each != '\t') return Outcome::unreadable;
            ++at;
            if (each != '\\') {
                into += each;
                continue;
            }
            if (AtEnd()) return Outcome::cut;
            const char escaped = text[at++];
            switch (escaped) {
            case '"': into += '"'; break;
            case '\\': into += '\\'; break;
            case '/': into += '/'; break;
            case 'b': into += '\b'; break;
            case 'f': into += '\f'; break;
            case 'n': into += '\n'; break;
            case 'r': into += '\r'; break;
            case 't': into += '\t'; break;
            case 'u': {
                const std::optional<std::uint32_t> code = ReadCodePoint();
                if (!code) {
                    if (AtEnd()) return Outcome::cut;
                    isSound = false;
                } else {
                    AppendUtf8(into, *code);
                }
                break;
            }
            default: isSound = false;
            }
        }
    }

    /// The four hex digits after "\u", and a low surrogate's after a high one. None for what is no character; then
    /// `at` stands after the digits that were read, and at the end when the text ended within them.
    std::optional<std::uint32_t> ReadCodePoint() {
        const std::optional<std::uint32_t> unit = ReadHex();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) return std::nullopt;
        if (*unit < 0xD800 || *unit > 0xDBFF) return unit;
        if (!text.substr(at).starts_with("\\u")) return std::nullopt;
        at += 2;
        const std::optional<std::uint32_t> low = ReadHex();
        if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
        return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
    }

    std::optional<std::uint32_t> ReadHex() {
        std::uint32_t unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const std::optional<unsigned> value = AtEnd() ? std::nullopt : HexDigit(text[at]);
            if (!value) return std::nullopt;
            unit = unit * 16 + *value;
            ++at;
        }
        return unit;
    }

    Outcome ReadNumber(BoundValue& value) {
        const std::size_t first = at;
        while (!AtEnd() && (IsDigit(text[at]) || std::string_view("+-.eE").find(text[at]) != std::string_view::npos))
            ++at;
        if (AtEnd()) return Outcome::cut; // More digits may have followed.
        const std::string_view spelling = text.substr(first, at - first);
        if (!IsNumber(spelling)) return Outcome::unreadable;
        value = NumberValue(spelling);
        return Outcome::read;
    }

    /// true, false or null.
    Outcome ReadWord(BoundValue& value, std::string_view& kind) {
        const std::size_t first = at;
        while (!AtEnd() && ((text[at] >= 'a' && text[at] <= 'z') || (text[at] >= 'A' && text[at] <= 'Z'))) ++at;
        const std::string_view word = text.substr(first, at - first);
        if (word == "true" || word == "false") {
            value = word == "true" ? 1 : 0;
            return Outcome::read;
        }
        if (word == "null") {
            kind = "null";
            return Outcome::leftOut;
        }
        const bool isCut = AtEnd() && !word.empty() &&
                           (std::string_view("true").starts_with(word) || std::string_view("false").starts_with(word) ||
                            std::string_view("null").starts_with(word));
        return isCut ? Outcome::cut : Outcome::unreadable;
    }

    /// Passes over a list or an object by counting its brackets, and the texts within it whole. False when the text
    /// ends first.
    bool SkipNested() {
        std::size_t depth = 0;
        while (!AtEnd()) {
            const char each = text[at++];
            if (each == '"') {
                while (!AtEnd() && text[at] != '"') at += text[at] == '\\' && at + 1 < text.size() ? 2 : 1;
                if (AtEnd()) return false;
                ++at;
            } else if (each == '[' || each == '{') {
                ++depth;
            } else if ((each == ']' || each == '}') && --depth == 0) {
                return true;
            }
        }
        return false;
    }

    /// After what cannot be read: on to the next comma, closing brace or line's end outside texts and brackets, where
    /// the next pair may begin. False when the text ends first.
    bool SkipToNextPair() {
        std::size_t depth = 0;
        while (!AtEnd()) {
            const char each = text[at];
            if (depth == 0 && (each == ',' || each == '}' || each == '\n')) return true;
            ++at;
            if (each == '"') {
                // A text here may itself be the broken one: it ends at the line's end too.
                while (!AtEnd() && text[at] != '"' && text[at] != '\n') {
                    at += text[at] == '\\' && at + 1 < text.size() && text[at + 1] != '\n' ? 2 : 1;
                }
                if (!AtEnd() && text[at] == '"') ++at;
            } else if (each == '[' || each == '{') {
                ++depth;
            } else if ((each == ']' || each == '}') && depth > 0) {
                --depth;
            }
        }
        return false;
    }

    /// After the closing brace only blanks may follow.
    void ReadTail() {
        ++at;
        SkipBlanks();
        if (!AtEnd()) Name("what follows the settings");
    }
};

} // namespace

EarlierFile ReadEarlierFile(std::string_view text) {
    return Reader(text).Read();
}

} // namespace Zembra::inline Host::Prefs
