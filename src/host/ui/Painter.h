#pragma once

#include "host/ui/Outline.h"

#include <memory>

namespace Zembra::inline Host {

class Canvas;
class Texture;
struct AtlasSprite;
struct Patch;
struct TextLayout;
struct TextSetting;

/// The side of a line through `point` to which `normal` points.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Keeps what lies in all its half planes.
using Mask = std::vector<HalfPlane>;
Mask MaskOf(const Rect& rect);

/// Turns rectangles, sprites and texts into triangles. It cuts them to the clip itself, so clipping costs no draw call.
/// A rectangle with a negative side flips its image.
class Painter {
public:
    /// It begins in the screen's space.
    explicit Painter(Canvas& target);

    /// For everything drawn from now on.
    void SetPlacement(const Placement& next) { placement = next; }

    void Fill(const Rect& rect, Color color);
    void DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Mask& mask = {});
    void DrawSprite(const AtlasSprite& sprite, const Rect& rect, Color color, const Mask& mask);
    /// `corner` is the box's lower left one. `outline` fattens the glyphs by that many units.
    void DrawText(const TextLayout& layout, Vec2 corner, Color lower, Color upper, float outline = 0);
    /// Sets the text in `box`, for what is too short-lived to keep a layout.
    void DrawText(TextSetting setting, const Rect& box, Color color);

private:
    void AddQuad(const Patch& patch, const Rect& rect, Color lower, Color upper, const Mask& mask = {});
    /// How much the placement enlarges.
    float Scale() const;

    Canvas& canvas;
    Placement placement;
};

} // namespace Zembra::inline Host
