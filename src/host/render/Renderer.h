#pragma once

#include "host/render/Image.h"

namespace Zembra::inline Host {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the scene with the current `Window`, opening an offscreen one when there is none.
/// Nothing else in the host needs a graphics device, and drawing changes no game state: it only writes the poses that
/// clip players put off until a frame is drawn.
namespace Renderer {

/// Draws every live camera, then the overlay, at the screen's size in pixels. `Window::Present` shows the result.
FrameStats DrawFrame();
/// Waits until the last frame has been drawn to its end.
void Finish();

enum class Backdrop { Black, Transparent };
/// Draws a frame, anti-aliased on any device, and answers its pixels.
Image Capture(Backdrop backdrop = Backdrop::Black);
/// Saves `Capture` as a PNG. Throws `std::runtime_error` when the file cannot be written.
void Screenshot(const std::string& file);

} // namespace Renderer
} // namespace Zembra::inline Host
