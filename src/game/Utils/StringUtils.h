#pragma once

#include "host/core/Math.h"

#include <string>
#include <string_view>

/// Texts for the screen, the same in every locale. Seconds are rounded to the nearest, halves to even.
namespace Zembra::Korvan::inline Utils::StringUtils {

/// Only its letters A to Z, in either case.
std::string OnlyLetter(std::string_view text);
/// The number that its digits make. Throws `std::invalid_argument` when there is none, or it is too large.
int OnlyInteger(std::string_view text);
/// Whether the UTF-8 text holds a Chinese character.
bool IsChinese(std::string_view text);

/// "02:05"; whole hours are dropped.
std::string ToMinutes(int seconds);
std::string ToMinutes(float seconds);
std::string ToMinutesCountDown(float totalTime, float time);
/// "07".
std::string ToSeconds(int seconds);
std::string ToCountDown(float totalTime, float time);
/// "2:5" for 125 minutes.
std::string ToHours(double minutes);

/// "25.0 %" for 0.25.
std::string ToPercent(float percent);
/// "1,234,567".
std::string AddComma(int value);

/// From "255,128,0"; white for what is no such text.
Color ToColor(std::string_view text);

} // namespace Zembra::Korvan::inline Utils::StringUtils
