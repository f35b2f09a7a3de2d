/*
 * Derives the interface measures from one stored pixel size.
 */
#include "host/core/Screen.h"

#include <algorithm>

namespace Zembra::inline Host::Screen {
namespace {

Vec2 pixels = designSize;

} // namespace

float Width() {
    return Size().x;
}

float Height() {
    return Size().y;
}

Vec2 Size() {
    return pixels / PixelsPerUnit();
}

int PixelWidth() {
    return static_cast<int>(pixels.x);
}

int PixelHeight() {
    return static_cast<int>(pixels.y);
}

float PixelsPerUnit() {
    // The tighter direction sets the scale: 1600x1200 pixels give min(2, 2.5) = 2, so Size is
    // 800x600.
    return std::min(pixels.x / designSize.x, pixels.y / designSize.y);
}

void Resize(int pixelWidth, int pixelHeight) {
    // At least one pixel each way keeps the scale above zero, as Size divides by it.
    pixels = Vec2(std::max(pixelWidth, 1), std::max(pixelHeight, 1));
}

} // namespace Zembra::inline Host::Screen
