#pragma once

#include "framework/Times/TimeSpan.h"

namespace Zembra::inline Times {

/// A moment as the clock on the wall shows it. It knows no time zone, so every calendar day is 24 hours long.
class DateTime {
public:
    /// The earliest date: 1 January of the year 1.
    DateTime() : DateTime(1, 1, 1) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// By the host's wall clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    /// Reads "11/05/2020 19:47:51" and "2020/11/5 19:47:51", with or without the time; none for anything else.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// "11/05/2020 19:47:51": month first, whole seconds, in any locale.
    std::string ToString() const;

    int Year() const { return static_cast<int>(Calendar().year()); }
    int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
    int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    /// The midnight that began this day.
    DateTime Date() const { return DateTime(std::chrono::floor<std::chrono::days>(moment)); }
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    DateTime operator+(TimeSpan span) const { return DateTime(moment + span.Length()); }
    DateTime operator-(TimeSpan span) const { return DateTime(moment - span.Length()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(moment - other.moment); }
    auto operator<=>(const DateTime&) const = default;

private:
    using Moment = std::chrono::local_time<TimeSpan::Ticks>;

    explicit DateTime(Moment at) : moment(at) {}
    std::chrono::year_month_day Calendar() const;

    Moment moment;
};

} // namespace Zembra::inline Times

template <>
struct Zembra::FieldCodec<Zembra::DateTime> {
    static void Read(const Json& json, DateTime& value, const ReadContext&);
    static Json Write(DateTime value) { return value.ToString(); }
};
