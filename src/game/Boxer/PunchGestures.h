#pragma once

#include "game/Boxer/BoxerUtils.h"
#include "host/input/Gestures.h"

#include <optional>

/// Which punch to the head a gesture stands for, in the ring and in the gym.
namespace Zembra::Korvan::PunchGestures {

/// The jab of that half of the screen; none for a tap on a widget, or a finger that was held.
std::optional<Strategy> OfTap(const Gesture& tap);
/// A hook for a stroke across and an uppercut for one upwards; none for one downwards.
std::optional<Strategy> OfSwipe(const SwipeGesture& swipe);

} // namespace Zembra::Korvan::PunchGestures
