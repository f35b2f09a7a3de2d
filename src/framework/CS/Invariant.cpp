/*
 * Turns values into text and back and does small text work without the locale: from_chars and
 * these fmt formats ignore it, and letter case is handled for ASCII alone. Reading trims blanks
 * first and gives a value only if the rest was used up.
 */
#include "framework/CS/Invariant.h"

#include <fmt/format.h>

#include <charconv>

namespace Zembra::inline Cs::Invariant {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The end check refuses trailing text: "12px" stops after 12 and gives none. Empty text and a
    // number out of range fail through ec, as does a leading plus.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::string ToString(float value) {
    // Negative zero equals 0, so it prints as "0" and not "-0".
    return fmt::format("{:.7G}", value == 0 ? 0 : value);
}

std::string ToString(double value) {
    return fmt::format("{:.15G}", value == 0 ? 0 : value);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // For blank text substr would get npos as its start and throw.
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes outside ASCII stay as they are, so UTF-8 text remains intact.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would match at 0 forever, so it ends the loop at once and the text comes back
    // unchanged. Inserted text is not searched again: "aaa" with "a" to "aa" gives six letters.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    for (std::size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

int Compare(std::string_view left, std::string_view right) {
    // "apple" and "Apple" tie here, and the next step puts "apple" first; the result is zero only
    // for identical texts.
    const int byLetters = ToLower(left).compare(ToLower(right));
    return byLetters != 0 ? byLetters : right.compare(left); // Reversed, so that lower case comes first.
}

} // namespace Zembra::inline Cs::Invariant
