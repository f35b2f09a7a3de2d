/*
 * Turns rectangles, sprites and texts into textured triangles on a canvas. Each drawing call ends
 * in AddQuad, which applies the transform, tint and clip of the placement held at that moment.
 * Sprites and glyphs come from the shared pages, in a resolution chosen here by how large they
 * appear on the screen. Masks are cut in the object's own space and the clip in the screen's.
 */
#include "host/ui/Painter.h"

#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/render/Canvas.h"
#include "host/ui/Pages.h"
#include "host/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Zembra::inline Host {
namespace {

using Polygon = std::vector<CanvasVertex>;

constexpr int mostHalvings = 4;
constexpr float largestGlyphPixels = 400;
/// Larger glyphs are spaced evenly enough on whole pixels.
constexpr float largestShiftedGlyphPixels = 32;

// Keeps the part of a convex polygon on the side to which the normal points, and goes round its
// edges once. An empty polygon stays empty.
Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& a = polygon[i];
        const CanvasVertex& b = polygon[(i + 1) % polygon.size()];
        const float heightA = glm::dot(a.position - plane.point, plane.normal);
        const float heightB = glm::dot(b.position - plane.point, plane.normal);
        if (heightA >= 0) kept.push_back(a);
        if ((heightA >= 0) == (heightB >= 0)) continue;
        // The share of the edge at which the height is 0: heights of 3 and -1 give 0.75. Position,
        // uv and colour are all taken there, so the picture is cut and not squeezed.
        const float t = heightA / (heightA - heightB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

Color Clamped(Color color) {
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

/// Where one axis of a sliced sprite is divided, in shares of `length`. Rims that do not fit shrink.
std::array<float, 4> Divisions(float firstRim, float lastRim, float length) {
    // Rims of 10 and 20 on a length of 100 divide at 0.1 and 0.8. On a length of 20 they count
    // against 30, so both divisions fall on a third and the middle vanishes.
    const float whole = std::max(std::abs(length), firstRim + lastRim);
    return {0, firstRim / whole, 1 - lastRim / whole, 1};
}

/// The part of a rectangle in one column and row of its divisions.
Rect Slice(const Rect& rect, const Vec4& border, Vec2 size, int column, int row) {
    // The border runs left, top, right, bottom, while rows count from the bottom; hence 3 before
    // 1.
    const std::array<float, 4> x = Divisions(border[0], border[2], size.x);
    const std::array<float, 4> y = Divisions(border[3], border[1], size.y);
    return RectBetween(PointIn(rect, {x[column], y[row]}), PointIn(rect, {x[column + 1], y[row + 1]}));
}

int Steps(float pixels) {
    return static_cast<int>(std::lround(pixels * Pages::stepsPerPixel));
}

} // namespace

Mask MaskOf(const Rect& rect) {
    // Each normal points inwards, to the side that Cut keeps.
    return {{rect.Min(), {1, 0}}, {rect.Min(), {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Max(), {0, -1}}};
}

Painter::Painter(Canvas& target) : canvas(target) {
    placement.clip = RectBetween({0, 0}, Screen::Size());
}

void Painter::Fill(const Rect& rect, Color color) {
    AddQuad(Scoped<Pages>().White(), rect, color, color);
}

void Painter::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Mask& mask) {
    AddQuad({texture, {0, 0, 1, 1}}, rect, color, color, mask);
}

void Painter::DrawSprite(const AtlasSprite& sprite, const Rect& rect, Color color, const Mask& mask) {
    // Pages have no mipmaps, and filtering skips pixels once a sprite is drawn at less than half its size.
    const bool isSliced = sprite.border != Vec4(0);
    // Sprite pixels for each pixel of the screen. The rims of a sliced sprite keep their size
    // however large the rectangle is, so its own size counts instead.
    const Vec2 shrinkage =
        sprite.pixels / (glm::abs(isSliced ? sprite.size : rect.Size()) * Scale() * Screen::PixelsPerUnit());
    int halvings = 0;
    // The axis that shrinks less decides, so that neither is blurred. 256 pixels shown on 64
    // shrink by 4, which is above 1.9 and 3.8 but not 7.6, so the sprite is halved twice.
    while (halvings < mostHalvings && std::min(shrinkage.x, shrinkage.y) > 1.9f * static_cast<float>(1 << halvings))
        ++halvings;

    const Patch& patch = Scoped<Pages>().SpritePatch(sprite, halvings);
    if (!isSliced) return AddQuad(patch, rect, color, color, mask);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The texture is divided by the sprite's size and the rectangle by its own. A rim of
            // 10 is a quarter of a sprite of 40 but a twentieth of a rectangle of 200, so rims
            // keep their width and the middle stretches.
            const Patch part{patch.texture, Slice(patch.uv, sprite.border, sprite.size, column, row)};
            AddQuad(part, Slice(rect, sprite.border, rect.Size(), column, row), color, color, mask);
        }
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 corner, Color lower, Color upper, float outline) {
    // Plain text lies exactly on the screen's pixels. Scaled text is drawn from the next larger of a few sizes, so that
    // a tween does not make new glyphs in every frame.
    const Affine& toScreen = placement.toScreen;
    const float screenDensity = Screen::PixelsPerUnit();
    // Sizes go up in steps of the square root of 2: a scale of 1.2 is drawn from 1.41. The 0.01
    // keeps a scale that is a hair above 1 from taking the next step.
    const float wanted = screenDensity * std::exp2(std::ceil(2 * std::log2(Scale()) - 0.01f) / 2);
    // Beyond the cap the glyph's quad still has its full size, and its texture is stretched.
    const float density = std::min(wanted, largestGlyphPixels / layout.fontSize);
    const bool isPlain = density == screenDensity && glm::distance(toScreen.right, Vec2(1, 0)) < 0.001f &&
                         glm::distance(toScreen.up, Vec2(0, 1)) < 0.001f;
    const float pixelSize = layout.fontSize * density;

    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        Vec2 pen = corner + glyph.pen;
        int shift = 0;
        if (isPlain) {
            const Vec2 pixel = toScreen(pen) * density;
            Vec2 whole = glm::round(pixel);
            // Small glyphs keep their fraction of a pixel in x, in quarters: 10.6 becomes pixel 10
            // with a shift of 2, which is drawn into the glyph itself. In y they stay on whole
            // pixels.
            if (pixelSize <= largestShiftedGlyphPixels) {
                whole.x = std::floor(pixel.x);
                shift = static_cast<int>((pixel.x - whole.x) * Pages::stepsPerPixel);
            }
            // Plain text has unturned axes of length 1, so a distance on the screen can be added
            // to the pen as it is.
            pen += (whole - pixel) / density;
        }
        const Pages::GlyphKey key{glyph.font->serial, glyph.character, Steps(pixelSize), Steps(outline * density),
                                  shift};
        const auto& [patch, pixels] = Scoped<Pages>().GlyphPatch(*glyph.font, key);
        // The glyph's pixels are divided by the density they were rendered at, which gives units
        // again whatever size was chosen.
        AddQuad(patch, RectBetween(pen + pixels.Min() / density, pen + pixels.Max() / density), lower, upper);
    }
}

void Painter::DrawText(TextSetting setting, const Rect& box, Color color) {
    setting.box = box.Size();
    DrawText(TextLayout(std::move(setting)), box.Min(), color, color);
}

float Painter::Scale() const {
    // The longer axis counts, so that a text stretched one way has enough pixels for it.
    return std::max(glm::length(placement.toScreen.right), glm::length(placement.toScreen.up));
}

void Painter::AddQuad(const Patch& patch, const Rect& rect, Color lower, Color upper, const Mask& mask) {
    const Rect covered = placement.toScreen(rect);
    const Rect& clip = placement.clip;
    if (!patch.texture || IsEmpty(Intersection(covered, clip))) return;

    const std::array<Vec2, 4> points = CornersOf(rect);
    const std::array<Vec2, 4> uvs = CornersOf(patch.uv);
    std::array<CanvasVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // The first two corners are the lower ones, which makes the colour run from bottom to top.
        quad[i] = {placement.toScreen(points[i]), uvs[i], Clamped(i < 2 ? lower : upper) * placement.tint};
    }
    // Most of the work below is needed only for cutting, so an unmasked quad within the clip goes
    // to the canvas whole.
    if (mask.empty() && clip.Contains(covered.Min()) && clip.Contains(covered.Max())) {
        return canvas.AddQuads(patch.texture, quad);
    }

    Polygon polygon(quad.begin(), quad.end());
    // Back to the object's space, where the mask is given. The cut corners are placed on the
    // screen only afterwards, for the clip.
    for (std::size_t i = 0; i < quad.size(); ++i) polygon[i].position = points[i];
    for (const HalfPlane& plane : mask) polygon = Cut(polygon, plane);
    for (CanvasVertex& vertex : polygon) vertex.position = placement.toScreen(vertex.position);
    for (const HalfPlane& plane : MaskOf(clip)) polygon = Cut(polygon, plane);
    // A fan from the first corner, which works because cutting keeps the polygon convex. Five
    // corners make three triangles; fewer than three make none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        canvas.AddTriangles(patch.texture, std::array{polygon[0], polygon[i - 1], polygon[i]});
    }
}

} // namespace Zembra::inline Host
