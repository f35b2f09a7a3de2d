#pragma once

#include "driver/Driver.h"

namespace Zembra::Korvan {

/// The yardstick of drawing on this machine: the time of a frame of 60,000 plainly lit, textured triangles that cover
/// the screen twice. Needs an engine with no scene, and leaves it so after the next frame.
Driver::Timing RasteriserFloor(int frames);

} // namespace Zembra::Korvan
