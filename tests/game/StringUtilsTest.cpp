/*
 * Checks the text helpers of StringUtils: one table pairs each result with its exact spelling, and
 * a second test covers parsing, where unusable input either throws or falls back to white.
 */
#include "game/Utils/StringUtils.h"

#include <gtest/gtest.h>

namespace Zembra::Korvan {
namespace {

using namespace StringUtils;

TEST(DisplayTexts, NumbersAreSpeltAsTheScreensExpect) {
    // Ties round to the even second, so 59.5 and 60.5 both give 60; the countdown takes the
    // elapsed 0.6 from 180 and drops the fraction of 179.4.
    const std::pair<std::string, const char*> cases[] = {
        {ToMinutes(3725), "02:05"},    {ToMinutes(59.5f), "01:00"},
        {ToMinutes(60.5f), "01:00"},   {ToMinutesCountDown(180, 0.6f), "02:59"},
        {ToCountDown(10, 0.7f), "09"}, {ToSeconds(10), "10"},
        {ToHours(125), "2:5"},         {ToPercent(0.0625f), "6.3 %"},
        {ToPercent(1), "100.0 %"},     {AddComma(1234567), "1,234,567"},
        {AddComma(-100), "-100"},      {AddComma(-1000), "-1,000"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(DisplayTexts, TextsAreReadOrRefused) {
    EXPECT_EQ(OnlyLetter("Props_007a"), "Propsa");
    EXPECT_EQ(OnlyInteger("Props007"), 7);
    EXPECT_THROW(OnlyInteger("Props"), std::invalid_argument);
    EXPECT_TRUE(IsChinese("a拳"));
    EXPECT_FALSE(IsChinese("Zoë，€"));
    EXPECT_EQ(ToColor("255, 51,0"), (Color{1, 0.2f, 0, 1}));
    EXPECT_EQ(ToColor("0,0"), Colors::white);
    EXPECT_EQ(ToColor("red"), Colors::white);
}

} // namespace
} // namespace Zembra::Korvan
