#pragma once

#include "driver/Driver.h"

namespace Zembra::Korvan {

enum class Blow { Jab, Hook, Uppercut };
enum class Hand { Left, Right };

/// Makes the gesture that throws a punch, in the ring or in the gym.
inline void Throw(Driver& game, Blow blow, Hand hand) {
    const float outward = hand == Hand::Left ? -1 : 1;
    const Vec2 thumb{0.5f + 0.2f * outward, 0.6f};
    if (blow == Blow::Jab) return game.Tap(thumb);
    game.Swipe(thumb, thumb - (blow == Blow::Hook ? Vec2(0.3f * outward, 0) : Vec2(0, 0.3f)));
}

/// Drumming on one spot, as the tap games ask for, is quicker than gestures that are aimed.
inline constexpr double tapsPerSecond = 6;

/// One such tap, and the time until the next.
inline void Drum(Driver& game) {
    const double start = Time::RealNow();
    Throw(game, Blow::Jab, Hand::Right);
    game.Step(start + 1 / tapsPerSecond - Time::RealNow());
}

} // namespace Zembra::Korvan
