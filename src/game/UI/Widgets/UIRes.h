#pragma once

#include "host/ui/Sprite.h"

/// Sprite paths: an atlas's path, a dot and a sprite's name. A path without a dot names no atlas and no sprite.
namespace Zembra::Korvan::UIRes {

/// A missing atlas is a fault and gives null.
std::shared_ptr<Atlas> LoadAtlas(const std::string& atlasPath);
std::shared_ptr<Atlas> GetAtlas(const std::string& spritePath);
std::string GetSpriteName(const std::string& spritePath);

/// Gives the sprite the path's atlas and name.
void Show(Sprite& sprite, const std::string& spritePath);

} // namespace Zembra::Korvan::UIRes
