#pragma once

#include "host/core/Screen.h"

#include <cmath>

namespace Zembra::inline Screens {

/// Shares and cells of the screen, in interface units.
struct ScreenHelper {
    static float GetWidth(float fraction) { return Screen::Width() * fraction; }
    static float GetHeight(float fraction) { return Screen::Height() * fraction; }

    /// The column and row, from the lower left, of a position in a grid whose cells are a whole number of units.
    static Vec2 PartOfScreen(Vec2 position, int xCount, int yCount) {
        return {Cell(position.x, Screen::Width(), xCount), Cell(position.y, Screen::Height(), yCount)};
    }
    static Vec2 PartOfScreen(Vec2 position, Vec2 counts) {
        return PartOfScreen(position, static_cast<int>(counts.x), static_cast<int>(counts.y));
    }
    static Vec2 PartOfScreen(float x, float y, int xCount, int yCount) { return PartOfScreen({x, y}, xCount, yCount); }
    static Vec2 PartOfScreen(float x, float y, Vec2 counts) { return PartOfScreen({x, y}, counts); }

private:
    static float Cell(float position, float length, int count) {
        return std::trunc(position / std::trunc(length / static_cast<float>(count)));
    }
};

} // namespace Zembra::inline Screens
