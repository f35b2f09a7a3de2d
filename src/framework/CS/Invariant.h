#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Numbers and texts as they are stored and shown, the same in every locale.
namespace Zembra::inline Cs::Invariant {

/// Up to 7 significant digits: "100", "0.7", "0.3333333", "1E-05", "1.234568E+07".
std::string ToString(float value);
/// Likewise with up to 15.
std::string ToString(double value);

/// These take the whole text, apart from blanks around it; none when it is no such value.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
/// Changes the letters A to Z only.
std::string ToLower(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Dictionary order: letter case counts only between texts that are otherwise equal. Negative, zero or positive.
int Compare(std::string_view left, std::string_view right);

} // namespace Zembra::inline Cs::Invariant
