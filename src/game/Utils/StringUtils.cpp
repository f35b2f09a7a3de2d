/*
 * Filters and parses short texts, and formats times, shares, amounts and colours for display.
 * Times given as float are rounded once and then take the same path as whole seconds, so a clock
 * and a countdown agree on the second. The functions keep no state and can be called in any order.
 */
#include "game/Utils/StringUtils.h"

#include "framework/CS/Invariant.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Zembra::Korvan::inline Utils::StringUtils {
namespace {

constexpr int sixty = 60; // Seconds in a minute, and minutes in an hour.

// Judges single bytes, so a UTF-8 character outside ASCII is dropped byte by byte by both filters
// below.
template <class Keep>
std::string Only(std::string_view text, Keep keep) {
    std::string kept(text);
    std::erase_if(kept, [&](char each) { return !keep(each); });
    return kept;
}

int Nearest(float seconds) {
    return static_cast<int>(std::lrint(seconds));
}

} // namespace

std::string OnlyLetter(std::string_view text) {
    return Only(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Digits are joined across whatever stood between them, and a sign is lost: "a1b-2" gives 12.
int OnlyInteger(std::string_view text) {
    const std::optional<int> number = Invariant::ParseInt(Only(text, [](char c) { return c >= '0' && c <= '9'; }));
    if (!number) throw std::invalid_argument(fmt::format("There is no number in \"{}\"", text));
    return *number;
}

bool IsChinese(std::string_view text) {
    // UTF-8 sorts as its characters do, and no character begins inside another.
    constexpr std::string_view first = "\u4e00";
    constexpr std::string_view last = "\u9fa5";
    for (std::size_t i = 0; i + first.size() <= text.size(); ++i) {
        const std::string_view character = text.substr(i, first.size());
        if (character >= first && character <= last) return true;
    }
    return false;
}

std::string ToMinutes(int seconds) {
    // For 3725 seconds, 62 minutes leave 2 after the hour is dropped, and 5 seconds remain:
    // "02:05".
    return ToSeconds(seconds / sixty % sixty) + ":" + ToSeconds(seconds % sixty);
}

std::string ToMinutes(float seconds) {
    return ToMinutes(Nearest(seconds));
}

std::string ToMinutesCountDown(float totalTime, float time) {
    return ToMinutes(totalTime - time);
}

std::string ToSeconds(int seconds) {
    return (seconds <= 9 ? "0" : "") + std::to_string(seconds);
}

std::string ToCountDown(float totalTime, float time) {
    return ToSeconds(Nearest(totalTime - time));
}

std::string ToHours(double minutes) {
    // The fraction is cut, not rounded: 125.9 minutes still give "2:5".
    const int whole = static_cast<int>(minutes);
    return fmt::format("{}:{}", whole / sixty, whole % sixty);
}

std::string ToPercent(float percent) {
    // Halves go up, as in 1 of 16.
    return fmt::format("{:.1f} %", std::round(percent * 1000) / 10);
}

std::string AddComma(int value) {
    constexpr int group = 3;
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Going from right to left keeps the places still to come unmoved by an insertion. For -123456
    // a comma goes in at 4; the next place, 1, is the first digit, so none follows the minus sign.
    for (int at = static_cast<int>(text.size()) - group; at > firstDigit; at -= group) {
        text.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return text;
}

Color ToColor(std::string_view text) {
    constexpr double fullChannel = 255;
    std::vector<std::string> parts = Invariant::Split(text, ',');
    // Exactly three parts remain, so the three channels read at the end exist: a fourth is
    // dropped, a missing one becomes empty text.
    parts.resize(3);
    std::vector<float> channels;
    for (const std::string& part : parts) {
        const std::optional<double> value = Invariant::ParseDouble(part);
        if (!value) return Colors::white;
        channels.push_back(static_cast<float>(*value / fullChannel));
    }
    return {channels[0], channels[1], channels[2], 1};
}

} // namespace Zembra::Korvan::inline Utils::StringUtils
