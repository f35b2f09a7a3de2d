#pragma once

#include "framework/Screens/ScreenHelper.h"

namespace Zembra::Korvan::inline Utils {

/// The screen as two halves, side by side.
struct ScreenHelper : Screens::ScreenHelper {
    static constexpr Vec2 xyCount{2, 1};

    static Vec2 PartOfScreen(Vec2 position) { return Screens::ScreenHelper::PartOfScreen(position, xyCount); }

    /// The very middle belongs to the right.
    static bool IsLeft(Vec2 position) { return PartOfScreen(position).x == 0; }
};

} // namespace Zembra::Korvan::inline Utils
