#pragma once

#include "host/ui/Font.h"

namespace Zembra::inline Host {

/// A text and how to set it, in interface units.
struct TextSetting {
    std::string text;
    std::shared_ptr<Font> font = {}; ///< Null for the default one.
    float fontSize = 20;
    Vec2 box{0};      ///< The text shrinks until it fits; a side of 0 sets no limit.
    Vec2 align{0.5f}; ///< Where it lies in the box, in shares from the lower left.
    bool wrap = true; ///< Whether lines also break at blanks.
    bool upperCase = false;
    float lineSpacing = 1.2f; ///< In font sizes, as is the next.
    float letterSpacing = 0;

    bool operator==(const TextSetting&) const = default;
};

/// A text broken into lines and placed. Capitals are centred in their line, so that any font sits well on a button.
struct TextLayout {
    struct Glyph {
        const Font* font;
        char32_t character;
        Vec2 pen; ///< On the baseline, from the box's lower left corner.
    };

    explicit TextLayout(TextSetting wanted);

    TextSetting setting;
    float fontSize; ///< After shrinking.
    Vec2 size{0};   ///< The box, with the text's own extent where it set no limit.
    std::vector<Glyph> glyphs;
};

/// Bytes that are no UTF-8 become replacement characters.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Zembra::inline Host
