#pragma once

#include "host/core/Math.h"

#include <random>

namespace Zembra::Korvan {

/// The hall's own random numbers, for spectators and camera flashes. The game's stream decides the fight, so the
/// hall keeps off it: a venue with a larger crowd or more photographers would otherwise see other punches thrown.
/// A stream is seeded from a place and a moment of game time, so the same bout still looks the same.
class HallRandom {
public:
    HallRandom(Vec3 place, double gameTime);

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

private:
    std::minstd_rand engine;
};

} // namespace Zembra::Korvan
