/*
 * Clamps numbers into the ranges of int and float, checks and displays keys, and settles a key
 * given twice by comparing what its values hold or spell.
 */
#include "host/prefs/Stored.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Zembra::inline Host::Prefs {
namespace {

const BoundValue& MoreTaken(const BoundValue& earlier, const BoundValue& later) {
    const std::optional<double> first = NumberOf(earlier), second = NumberOf(later);
    if (first && second) return *first > *second ? earlier : later;
    if (first || second) return later;
    // Only strings get here, since NumberOf finds a number in each int or float, so std::get
    // cannot throw; equal lengths leave the later one.
    return std::get<std::string>(earlier).size() > std::get<std::string>(later).size() ? earlier : later;
}

} // namespace

int Narrowed(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

float Narrowed(double value) {
    const double largest = std::numeric_limits<float>::max();
    // NaN skips the clamp, while an infinity becomes the largest float of its sign.
    return static_cast<float>(std::isnan(value) ? value : std::clamp(value, -largest, largest));
}

std::optional<double> NumberOf(const BoundValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* number = std::get_if<float>(&value)) return *number;
    const std::string& text = std::get<std::string>(value);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "1x" stops before the end and is refused, as are "inf" and
    // "nan", which from_chars does parse.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string Shown(const std::string& key) {
    constexpr std::size_t longest = 40;
    std::string shown;
    // Without the cast, bytes of 0x80 and up would be negative where char is signed, and UTF-8
    // letters would turn into "?".
    for (const char each : key.substr(0, longest)) shown += static_cast<unsigned char>(each) < ' ' ? '?' : each;
    return "\"" + shown + (key.size() > longest ? "...\"" : "\"");
}

bool IsTooLarge(const std::string& key, const BoundValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return key.size() > largestText || (text && text->size() > largestText);
}

void Merge(Values& values, const std::string& key, BoundValue value) {
    // The value is passed as an lvalue and so copied, which leaves it intact for the comparison
    // below.
    const auto [entry, isNew] = values.try_emplace(key, value);
    if (!isNew) entry->second = BoundValue(MoreTaken(entry->second, value));
}

} // namespace Zembra::inline Host::Prefs
