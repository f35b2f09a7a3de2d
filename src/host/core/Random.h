#pragma once

#include <cstdint>

/// The game's one stream of random numbers: the same seed gives the same game. Main thread only.
/// Drawing must never use it, or taking a screenshot would change the bout.
namespace Zembra::inline Host::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1, both included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` excluded; `min` when the range is empty.
int Range(int min, int max);

} // namespace Zembra::inline Host::Random
