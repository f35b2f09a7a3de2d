/*
 * Wraps FreeType to measure and draw single characters. Each font owns a library instance and one
 * face, opened in the constructor and released together. Measures are read in unscaled font units
 * and divided by the em, so they do not depend on the size last rendered. Render sets the pixel
 * size on the shared face, fattens the outline if asked, and only then turns it into a bitmap.
 */
#include "host/ui/Font.h"

#include "host/core/Scoped.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace Zembra::inline Host {
namespace {

struct DefaultFont {
    std::shared_ptr<Font> font = Resources::Require<Font>("Fonts/text");
};

int fontsMade = 0;

/// FreeType counts 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // So 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph stays as it was and is drawn without its outline.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, which encloses the original shape. On success it replaces the glyph
    // and frees the old one, hence the reference parameter.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap copy{
        static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left, glyph.top, {}};
    for (int row = 0; row < copy.height; ++row) {
        // Rows lie pitch bytes apart, which may be more than the width. Copying row by row drops
        // the padding, so coverage holds exactly width * height bytes.
        const unsigned char* first = glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * glyph.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), first, first + copy.width);
    }
    return copy;
}

} // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float capitalHeight = 0;

    // Closing the library also closes the faces opened from it, so the handle needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(library); }

    FT_UInt IndexOf(char32_t character) const { return FT_Get_Char_Index(handle, character); }
    // With 2048 units to the em, 1024 units give 0.5.
    float Share(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }
};

std::shared_ptr<Font> Font::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".ttf", ".otf"});
    return file ? std::make_shared<Font>(*file) : nullptr;
}

const std::shared_ptr<Font>& Font::Default() {
    return Scoped<DefaultFont>().font;
}

Font::Font(const std::string& file) : serial(++fontsMade), face(std::make_unique<Face>()) {
    // The order matters: each test needs what the one before it opened. If one fails, the throw
    // still destroys the member `face`, which releases the library.
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, file.c_str(), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle) || FT_Load_Char(face->handle, 'H', FT_LOAD_NO_SCALE) != 0) {
        throw ContentError(file + ": not a font");
    }
    // The 'H' loaded above is still in the face's glyph slot, in font units; its top above the
    // baseline serves as the height of capitals.
    face->capitalHeight = face->Share(face->handle->glyph->metrics.horiBearingY);
}

// Defined here, where Face is complete, as unique_ptr needs that to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    // Index 0 is FreeType's answer for a character that the font does not map.
    return face->IndexOf(character) != 0;
}

float Font::Advance(char32_t character) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face->handle, face->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
    return face->Share(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
    // Starts at zero, so a failed lookup means no kerning.
    FT_Vector kerning{};
    FT_Get_Kerning(face->handle, face->IndexOf(left), face->IndexOf(right), FT_KERNING_UNSCALED, &kerning);
    return face->Share(kerning.x);
}

float Font::CapitalHeight() const {
    return face->capitalHeight;
}

GlyphBitmap Font::Render(char32_t character, float pixelSize, float outline, float shift) const {
    // At 72 to the inch a point is a pixel, so the size can be given in pixels.
    constexpr FT_UInt pointsPerInch = 72;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(face->handle, 0, Fixed(pixelSize), pointsPerInch, pointsPerInch) != 0 ||
        FT_Load_Char(face->handle, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->handle->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) Fatten(face->library, glyph, outline);

    GlyphBitmap bitmap;
    FT_Vector origin{Fixed(shift), 0};
    // On success the glyph is swapped for its bitmap and the outline freed; on failure it stays
    // the outline. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/1) == 0) {
        bitmap = CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace Zembra::inline Host
