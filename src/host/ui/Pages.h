#pragma once

#include "host/render/Texture.h"
#include "host/ui/Atlas.h"
#include "host/ui/Font.h"

#include <map>

namespace Zembra::inline Host {

/// A part of a texture.
struct Patch {
    std::shared_ptr<Texture> texture; ///< Null when there is nothing to draw.
    Rect uv;
};

/// The textures into which sprites and glyphs are packed as they are first drawn, so that most of a screen is one
/// draw call. Use `Scoped<Pages>()`.
class Pages {
public:
    /// How finely a glyph's size, outline and shift are told apart.
    static constexpr int stepsPerPixel = 4;

    /// The measures count steps.
    struct GlyphKey {
        int font;
        char32_t character;
        int size, outline, shift;

        auto operator<=>(const GlyphKey&) const = default;
    };
    struct Glyph {
        Patch patch;
        Rect pixels; ///< From the pen.
    };

    Pages();
    ~Pages();

    /// The sprite at its size halved `halvings` times. One that cannot be decoded is a fault, once.
    const Patch& SpritePatch(const AtlasSprite& sprite, int halvings);
    const Glyph& GlyphPatch(const Font& font, const GlyphKey& key);
    const Patch& White();

    /// Starts afresh when the pages have filled up with what may no longer be shown. Call it between frames.
    void Tidy();

private:
    struct Page;

    Patch Pack(const Image& image);

    std::vector<std::unique_ptr<Page>> pages;
    std::map<std::string, std::map<int, Patch>> sprites;
    std::map<GlyphKey, Glyph> glyphs;
    Patch white;
    std::string scene;
};

} // namespace Zembra::inline Host
