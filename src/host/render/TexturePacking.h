#pragma once

#include "host/render/Texture.h"

namespace Zembra::inline Host {

/// Paints the textures side by side into `atlas`, without gaps, halving them all until they fit. Answers the place of
/// each, from 0 to 1: one that comes twice has one place, and a null one an empty one.
std::vector<Rect> PackTextures(Texture& atlas, const std::vector<std::shared_ptr<Texture>>& textures);

} // namespace Zembra::inline Host
