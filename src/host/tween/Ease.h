#pragma once

namespace Zembra::inline Host {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutExpo, OutBack, OutBounce };

/// How far a motion has come at `t`, which is clamped to 0..1. It starts at 0 and ends at 1; `OutBack` overshoots.
float Eased(Ease ease, float t);

} // namespace Zembra::inline Host
