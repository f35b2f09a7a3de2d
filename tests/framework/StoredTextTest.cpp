/*
 * Pins the exact texts that numbers, dates and time spans turn into, and checks that dates and
 * spans read back to equal values. Texts that name no real date or time must give an empty result.
 */
#include "framework/CS/Invariant.h"
#include "framework/Times/DateTime.h"

#include <gtest/gtest.h>

namespace Zembra {
namespace {

TEST(StoredText, FloatsHaveSevenDigitsAndAnExponentOnlyWhenTheyNeedOne) {
    // 12345678 has eight digits, so it is rounded to 1.234568E+07. The exponent begins between
    // 0.0001 and 0.00001, and negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{0.7f, "0.7"},     {100, "100"},     {1.0f / 3, "0.3333333"},
                                                   {-2.5f, "-2.5"},   {1e-5f, "1E-05"}, {12345678.0f, "1.234568E+07"},
                                                   {1e-4f, "0.0001"}, {-0.0f, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Invariant::ToString(value), text);
}

TEST(StoredText, DatesAreWrittenMonthFirstAndReadInBothOrders) {
    const DateTime date(2020, 11, 5, 19, 47, 51);
    // The fraction is cut, not rounded: 51.9 seconds are written as 51.
    EXPECT_EQ(date.AddSeconds(0.9).ToString(), "11/05/2020 19:47:51");
    EXPECT_EQ(DateTime::TryParse("11/05/2020 19:47:51"), date);
    EXPECT_EQ(DateTime::TryParse("2020/11/5 19:47:51"), date);
    EXPECT_EQ(DateTime::TryParse(DateTime().ToString()), DateTime());
    // 2024 is a leap year, so two days after 28 February is 1 March; Date then drops the 23 hours.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddDays(2).Date(), DateTime(2024, 3, 1));

    for (const char* text :
         {"", "32", "02/30/2021 00:00:00", "13/01/2021", "11/05/2020 24:00:00", "1/1/2020 -1:00:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(StoredText, SpansShowDaysAndFractionsOnlyWhenTheyHaveThem) {
    // -90000 seconds are one day and one hour, with a single sign in front of the whole.
    const std::pair<double, const char*> cases[] = {
        {6 * 3600, "06:00:00"}, {48 * 3600, "2.00:00:00"}, {61.5, "00:01:01.5000000"}, {-90000, "-1.01:00:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::TryParse(text), TimeSpan::FromSeconds(seconds));
    }
    // Days are cut towards zero: -47 hours give -1, not -2.
    EXPECT_EQ(TimeSpan::FromHours(-47).Days(), -1);
}

} // namespace
} // namespace Zembra
