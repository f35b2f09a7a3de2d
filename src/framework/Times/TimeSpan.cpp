/*
 * Converts spans between tick counts and text. Both directions treat the sign apart from the size,
 * so the arithmetic on the parts deals with positive numbers only.
 */
#include "framework/Times/TimeSpan.h"

#include "host/core/Faults.h"

#include <fmt/format.h>

#include <regex>

namespace Zembra::inline Times {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest tick, where a plain cast would truncate.
    return TimeSpan(std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    using namespace std::chrono;
    // Six digits of days stay well inside a 64-bit tick count.
    static const std::regex form(R"( *(-)?(?:(\d{1,6})\.)?([01]?\d|2[0-3]):([0-5]?\d):([0-5]?\d)(?:\.(\d{1,7}))? *)");
    constexpr std::size_t longestText = 64;
    constexpr std::size_t fractionDigits = 7;

    std::match_results<std::string_view::const_iterator> parts;
    if (text.size() > longestText || !std::regex_match(text.begin(), text.end(), parts, form)) return std::nullopt;

    const auto number = [&](std::size_t part) { return parts[part].matched ? std::stoi(parts[part]) : 0; };
    std::string fraction = parts[6];
    // Pads on the right, since the digits are a decimal fraction: ".5" becomes 5000000 ticks, half
    // a second, not 5 ticks.
    fraction.resize(fractionDigits, '0');
    const Ticks size =
        days(number(2)) + hours(number(3)) + minutes(number(4)) + seconds(number(5)) + Ticks(std::stoi(fraction));
    return TimeSpan(parts[1].matched ? -size : size);
}

std::string TimeSpan::ToString() const {
    // The parts of a negative span are negative too, so they are taken from the absolute value:
    // minus 36 hours gives "-1.12:00:00".
    const TimeSpan size(std::chrono::abs(length));
    const Ticks fraction = size.length % std::chrono::seconds(1);

    std::string text = length < Ticks(0) ? "-" : "";
    if (size.Days() != 0) text += fmt::format("{}.", size.Days());
    text += fmt::format("{:02}:{:02}:{:02}", size.Hours(), size.Minutes(), size.Seconds());
    if (fraction != Ticks(0)) text += fmt::format(".{:07}", fraction.count());
    return text;
}

} // namespace Zembra::inline Times

void Zembra::FieldCodec<Zembra::TimeSpan>::Read(const Json& json, TimeSpan& value, const ReadContext&) {
    const std::optional<TimeSpan> parsed = TimeSpan::TryParse(json.AsText());
    if (!parsed) throw ContentError("not a time span: " + json.Dump());
    value = *parsed;
}
