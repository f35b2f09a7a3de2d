/*
 * Maps the share of time that has passed to the share of the way covered. Both ends are returned
 * before the formulas, so they are exact even for `OutExpo`, which only comes near 1.
 */
#include "host/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Zembra::inline Host {
namespace {

/// A ball dropped at 0 that rebounds three times, each time to a quarter of the height.
float Bounce(float t) {
    // Each arc reaches 1 at a distance of the root of `height` from its apex: 1.5 ± 0.5, 2.25 ±
    // 0.25, 2.625 ± 0.125. So they join without gaps.
    const float time = t * 2.75f;
    const auto arc = [time](float apex, float height) { return 1 - height + (time - apex) * (time - apex); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 1 / 4.0f);
    return time < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    // At 0.8 this is 1 - 0.04 * (0.2 - 1.36), about 1.046.
    case Ease::OutBack: return 1 - left * left * (left - overshoot * t);
    case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

} // namespace Zembra::inline Host
