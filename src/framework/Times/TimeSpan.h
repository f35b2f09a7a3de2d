/*
 * Wraps one signed 64-bit count of 100-nanosecond ticks. Sums, differences, multiples and
 * comparisons work on that count exactly, while the factories and totals go through `double`.
 */
#pragma once

#include "host/reflect/Fields.h"

#include <chrono>
#include <compare>

namespace Zembra::inline Times {

/// A length of time, positive or negative.
class TimeSpan {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(Ticks ticks) : length(ticks) {}

    // The other factories end here, so rounding to ticks happens once, after the units are
    // multiplied out: 1.5 days becomes 36 hours, 2160 minutes, then 129600 seconds.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// Reads what `ToString` writes; none for anything else.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// `[-][d.]hh:mm:ss[.fffffff]`: "06:00:00", "2.00:00:00".
    std::string ToString() const;

    Ticks Length() const { return length; }

    /// The parts as a clock shows them, truncated toward zero; all have the span's sign.
    int Days() const { return static_cast<int>(length / std::chrono::days(1)); }
    // The remainder keeps the sign of the count: minus 25 h 30 min gives -1 day, -1 hour and -30
    // minutes.
    int Hours() const { return static_cast<int>(length / std::chrono::hours(1) % 24); }
    int Minutes() const { return static_cast<int>(length / std::chrono::minutes(1) % 60); }
    int Seconds() const { return static_cast<int>(length / std::chrono::seconds(1) % 60); }

    // The whole span in one unit, fraction included, unlike the parts above: 90 seconds has
    // `Seconds()` 30 but `TotalSeconds()` 90.
    double TotalSeconds() const { return std::chrono::duration<double>(length).count(); }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    double TotalDays() const { return TotalHours() / 24; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(length + other.length); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(length - other.length); }
    TimeSpan operator*(std::int64_t count) const { return TimeSpan(length * count); }
    // Being defaulted, this also supplies `==`; both compare the signed ticks, so a negative span
    // is less than zero.
    auto operator<=>(const TimeSpan&) const = default;

private:
    Ticks length{0};
};

} // namespace Zembra::inline Times

template <>
struct Zembra::FieldCodec<Zembra::TimeSpan> {
    static void Read(const Json& json, TimeSpan& value, const ReadContext&);
    // Stored as text, which keeps single ticks.
    static Json Write(TimeSpan value) { return value.ToString(); }
};
