#pragma once

#include "host/resources/Resources.h"

#include <cstdint>

namespace Zembra::inline Host {

/// The shape of one character at one size.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;              ///< Its upper left corner, in pixels right of and above the pen.
    std::vector<std::uint8_t> coverage; ///< Rows from the top.
};

/// A .ttf or .otf file: "Fonts/title", "Fonts/text" or "Fonts/bold". Measures are shares of the font size.
class Font : public Resource {
public:
    static std::shared_ptr<Font> Load(const std::string& path);
    /// "Fonts/text", which also stands in for the characters that another font lacks.
    static const std::shared_ptr<Font>& Default();

    /// Throws `ContentError` when the file is no font.
    explicit Font(const std::string& file);
    ~Font() override;

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapitalHeight() const;

    /// `outline` fattens the shape all round and `shift` moves it to the right, both in pixels.
    GlyphBitmap Render(char32_t character, float pixelSize, float outline, float shift) const;

    const int serial; ///< No two fonts of a run share it.

private:
    struct Face;

    std::unique_ptr<Face> face;
};

} // namespace Zembra::inline Host
