/*
 * Seeds an engine from a place and a moment and draws from it; the draws share that engine, so
 * their order decides the numbers.
 */
#include "game/Arena/HallRandom.h"

#include <bit>
#include <cstdint>

namespace Zembra::Korvan {
namespace {

std::uint32_t Mixed(std::uint64_t value) {
    // Brings the high bits, where a double's exponent sits, down into the half that is kept.
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    return static_cast<std::uint32_t>(value);
}

} // namespace

HallRandom::HallRandom(Vec3 place, double gameTime) {
    std::uint64_t seed = std::bit_cast<std::uint64_t>(gameTime);
    for (const float axis : {place.x, place.y, place.z}) seed = seed * 31 + std::bit_cast<std::uint32_t>(axis);
    // The engine's state must not be a multiple of its modulus.
    engine.seed(Mixed(seed) % (std::minstd_rand::modulus - 1) + 1);
}

float HallRandom::Value() {
    return static_cast<float>(engine() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

int HallRandom::Range(int min, int max) {
    // Without this, `Range(0, 0)` would ask the distribution for 0 to -1.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine);
}

} // namespace Zembra::Korvan
