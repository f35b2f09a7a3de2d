#pragma once

#include "host/input/Input.h"
#include "host/time/Time.h"

namespace Zembra {

/// Feeds one step of a finger for the next frame, `later` seconds from now.
inline void FeedFinger(FingerEvent::Phase phase, Vec2 position, double later = 0, int finger = 0) {
    Input::Feed({phase, finger, position, Time::RealNow() + later});
}

/// Feeds a whole touch for the next frame.
inline void FeedStroke(Vec2 from, Vec2 to, double seconds = 0.1) {
    FeedFinger(FingerEvent::Phase::Down, from);
    FeedFinger(FingerEvent::Phase::Move, to, seconds);
    FeedFinger(FingerEvent::Phase::Up, to, seconds);
}

inline void FeedTap(Vec2 position) {
    FeedStroke(position, position);
}

} // namespace Zembra
