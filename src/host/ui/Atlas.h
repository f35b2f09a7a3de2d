#pragma once

#include "host/resources/Resources.h"

#include <map>

namespace Zembra::inline Host {

/// One picture of an atlas. Its file is decoded when it is first drawn.
struct AtlasSprite {
    std::string file;
    Vec2 pixels{0};
    Vec2 size{0};   ///< In interface units.
    Vec4 border{0}; ///< The rims that do not stretch, in units: left, top, right, bottom.
};

/// A folder of PNG sprites with an atlas.json.
class Atlas : public Resource {
public:
    static std::shared_ptr<Atlas> Load(const std::string& path);

    /// Null when it has none of that name.
    const AtlasSprite* Find(const std::string& name) const;

private:
    std::map<std::string, AtlasSprite> sprites;
};

/// A sprite by atlas and name. Layouts write its path: "UI/Public_02.equipped_01", or "" for none.
struct SpriteChoice {
    std::shared_ptr<Atlas> atlas;
    std::string name;
    const AtlasSprite* sprite = nullptr; ///< Null when the atlas has no such sprite.

    /// Throws `ContentError` when there is no such sprite.
    static SpriteChoice At(const std::string& path);
    std::string Path() const { return atlas ? atlas->path + "." + name : ""; }
};

template <>
struct FieldCodec<SpriteChoice> {
    static void Read(const Json& json, SpriteChoice& choice, const ReadContext&) {
        choice = SpriteChoice::At(json.Is(Json::Kind::Null) ? "" : json.AsText());
    }
    static Json Write(const SpriteChoice& choice) { return choice.Path(); }
};

} // namespace Zembra::inline Host
