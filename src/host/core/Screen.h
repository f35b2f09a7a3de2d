#pragma once

#include "host/core/Math.h"

/// The size of the picture. The game measures the screen in interface units, from the lower left corner: there are
/// at least 800x480 of them, and more in the one direction in which the window has room to spare.
namespace Zembra::inline Host::Screen {

inline constexpr Vec2 designSize{800, 480};

float Width();
float Height();
Vec2 Size();

/// Real pixels, for drawing.
int PixelWidth();
int PixelHeight();
float PixelsPerUnit();

void Resize(int pixelWidth, int pixelHeight);

} // namespace Zembra::inline Host::Screen
