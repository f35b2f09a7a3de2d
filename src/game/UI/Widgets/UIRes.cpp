/*
 * Splits a sprite path at its first dot into an atlas to load and a sprite name to look for in it.
 */
#include "game/UI/Widgets/UIRes.h"

#include "framework/Res/ResManager.h"

namespace Zembra::Korvan::UIRes {

std::shared_ptr<Atlas> LoadAtlas(const std::string& atlasPath) {
    return ResManager::Load<Atlas>(atlasPath);
}

std::shared_ptr<Atlas> GetAtlas(const std::string& spritePath) {
    const std::size_t dot = spritePath.find('.');
    return dot == std::string::npos ? nullptr : LoadAtlas(spritePath.substr(0, dot));
}

std::string GetSpriteName(const std::string& spritePath) {
    const std::size_t dot = spritePath.find('.');
    if (dot == std::string::npos) return "";
    const std::string rest = spritePath.substr(dot + 1);
    // The name ends at a second dot, if there is one: "UI/main.play.png" gives "play", and
    // "UI/main.play" gives "play" as well.
    return rest.substr(0, rest.find('.'));
}

void Show(Sprite& sprite, const std::string& spritePath) {
    // A path without a dot sets a null atlas and an empty name, so the sprite does not keep its
    // former picture.
    sprite.SetAtlas(GetAtlas(spritePath));
    sprite.SetSpriteName(GetSpriteName(spritePath));
}

} // namespace Zembra::Korvan::UIRes
