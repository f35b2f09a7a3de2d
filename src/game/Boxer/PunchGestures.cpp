/*
 * Translates taps and swipes into punches to the head, and starts none itself. An empty result
 * means that the gesture is no punch.
 */
#include "game/Boxer/PunchGestures.h"

#include "game/Camera/CameraHelper.h"
#include "game/Utils/ScreenHelper.h"

namespace Zembra::Korvan::PunchGestures {
namespace {

using enum Strategy;

/// A finger that is held this long is no tap.
constexpr float longestTap = 0.5f;

} // namespace

std::optional<Strategy> OfTap(const Gesture& tap) {
    const Ref<CameraHelper> camera = CameraHelper::GetInstance();
    // A hold of exactly 0.5 s is already too long. In a scene without a `CameraHelper` the test
    // against the UI is left out.
    if (tap.onWidget || tap.elapsedTime >= longestTap || (camera && camera->HitUi(tap.position))) return std::nullopt;
    return ScreenHelper::IsLeft(tap.position) ? attack_jab_left : attack_jab_right;
}

std::optional<Strategy> OfSwipe(const SwipeGesture& swipe) {
    switch (swipe.direction) {
    // The stroke follows the fist: a left hook travels to the right, so the hand is opposite to
    // the direction. A stroke straight up names no side, and there the half in which it began
    // decides.
    case SwipeDirection::Right: return attack_hook_left;
    case SwipeDirection::Left: return attack_hook_right;
    case SwipeDirection::UpRight: return attack_uppercut_left;
    case SwipeDirection::UpLeft: return attack_uppercut_right;
    case SwipeDirection::Up:
        return ScreenHelper::IsLeft(swipe.startPosition) ? attack_uppercut_left : attack_uppercut_right;
    default: return std::nullopt;
    }
}

} // namespace Zembra::Korvan::PunchGestures
