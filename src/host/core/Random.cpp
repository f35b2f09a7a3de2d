#include "host/core/Random.h"

#include <cmath>
#include <random>

namespace Zembra::inline Host::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are made here.
std::mt19937_64 engine;

} // namespace

void Seed(std::uint64_t seed) {
    engine.seed(seed);
}

float Value() {
    constexpr int bits = 24;
    return static_cast<float>(engine() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine() % span));
}

} // namespace Zembra::inline Host::Random
