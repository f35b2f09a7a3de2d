#pragma once

#include "host/prefs/Bound.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

/// What the preferences store keeps: the kinds and sizes of its values, and how two values given for one key become
/// one. Shared by what reads prefs.db and what reads an earlier build's prefs.json.
namespace Zembra::inline Host::Prefs {

using Values = std::map<std::string, BoundValue>;

/// The most bytes of a key or a text that the store takes: no setting of the game comes near, and a larger one would
/// slow every start.
inline constexpr std::size_t largestText = 64 * 1024;

/// An integer beyond the 32 bits of the game's own stays at the nearest end.
int Narrowed(std::int64_t value);
/// A number beyond a float's range stays at the nearest end; NaN stays NaN.
float Narrowed(double value);

/// The number that a value holds or spells out in full, such as "1"; none for any other text.
std::optional<double> NumberOf(const BoundValue& value);

/// A key as the player is shown it: quoted, control characters as "?", cut after 40 bytes.
std::string Shown(const std::string& key);

/// Whether the key or the text is larger than `largestText`.
bool IsTooLarge(const std::string& key, const BoundValue& value);

/// Adds a value for a key. Of two values given for one key, the one that marks more taken stays: the larger number,
/// else the longer text, else the later one.
void Merge(Values& values, const std::string& key, BoundValue value);

} // namespace Zembra::inline Host::Prefs
