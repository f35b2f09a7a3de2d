/*
 * Builds calendar dates on a count of ticks and converts them to and from text. Parsing checks the
 * shape with a pattern, then the calendar, then hands the time of day to `TimeSpan`. The field
 * codec uses the same parser but turns a failure into an exception.
 */
#include "framework/Times/DateTime.h"

#include "host/core/Faults.h"
#include "host/time/Time.h"

#include <fmt/format.h>

#include <regex>

namespace Zembra::inline Times {
namespace {

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : moment(std::chrono::local_days(CalendarDay(year, month, day)) + std::chrono::hours(hour) +
             std::chrono::minutes(minute) + std::chrono::seconds(second)) {}

DateTime DateTime::Now() {
    return DateTime(Time::Wall());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    static const std::regex form(R"( *(?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})/(\d\d?)/(\d\d?))(?: +(\S+))? *)");
    constexpr std::size_t longestText = 64;

    std::match_results<std::string_view::const_iterator> parts;
    if (text.size() > longestText || !std::regex_match(text.begin(), text.end(), parts, form)) return std::nullopt;

    // Groups 1 to 3 hold month, day, year; groups 4 to 6 hold year, month, day. Only one set can
    // match.
    const bool monthFirst = parts[1].matched;
    const int year = std::stoi(parts[monthFirst ? 3 : 4]);
    const int month = std::stoi(parts[monthFirst ? 1 : 5]);
    const int day = std::stoi(parts[monthFirst ? 2 : 6]);
    // The pattern lets 02/30 through, and the calendar check refuses it. The calendar accepts year
    // 0, hence the separate test.
    if (year < 1 || !CalendarDay(year, month, day).ok()) return std::nullopt;

    const std::optional<TimeSpan> time = parts[7].matched ? TimeSpan::TryParse(parts.str(7)) : TimeSpan();
    // A `TimeSpan` text may be negative or carry days, as in "1.06:00:00", which is no time of
    // day.
    if (!time || *time < TimeSpan() || time->Days() != 0) return std::nullopt;
    return DateTime(year, month, day) + *time;
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::chrono::year_month_day DateTime::Calendar() const {
    // Floor matters before 1970, where counts are negative: 18:00 on 31 December 1969 is -0.25
    // days, which truncation would move to 1 January.
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(moment));
}

} // namespace Zembra::inline Times

void Zembra::FieldCodec<Zembra::DateTime>::Read(const Json& json, DateTime& value, const ReadContext&) {
    const std::optional<DateTime> parsed = DateTime::TryParse(json.AsText());
    if (!parsed) throw ContentError("not a date: " + json.Dump());
    value = *parsed;
}
