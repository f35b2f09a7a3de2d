/*
 * Fits an image into its widget's rectangle and draws it, whole or in part. ImageRect says where
 * the whole image would go, and masks cut away what must not show, so a partial fill never
 * distorts the image. Sprite keeps atlas, name and found sprite together in `choice`; its setters
 * look the sprite up again when atlas or name changes.
 */
#include "host/ui/Sprite.h"

#include "host/render/Texture.h"
#include "host/ui/Painter.h"

#include <cmath>

namespace Zembra::inline Host {
namespace {

const Registered<Sprite, Picture> registered;

/// The slice of a dial between two shares of a turn from twelve o'clock, at most half a turn apart.
Mask Wedge(Vec2 center, float from, float to) {
    // The normal points clockwise of the ray: to the right at 0 turns, down at 0.25.
    const auto clockwiseOf = [&](float turns) {
        const float angle = turns * glm::two_pi<float>();
        return HalfPlane{center, {std::cos(angle), -std::sin(angle)}};
    };
    // Half a turn more flips the second normal, which keeps what lies before `to`. From 0 to 0.25
    // this leaves the upper right quarter.
    return {clockwiseOf(from), clockwiseOf(to + 0.5f)};
}

} // namespace

Vec2 ImageWidget::ActualSize() const {
    const Vec2 natural = NaturalSize();
    if (natural.x <= 0 || natural.y <= 0) return size;
    // A side of 0 gives scale 0, so the given side decides: a 50 by 20 image with size 100 by 0
    // becomes 100 by 40.
    const float scale = std::max(size.x / natural.x, size.y / natural.y);
    return SizeOr(scale > 0 ? natural * scale : natural);
}

Rect ImageWidget::ImageRect() const {
    const Rect rect = LocalRect();
    Vec2 extent = rect.Size();
    if (fit != Fit::Stretch) {
        // An image of 50 by 20 in a square of 100 has scales 2 and 5: Contain takes 2 and gives
        // 100 by 40, Cover takes 5 and gives 250 by 100.
        const Vec2 scale = extent / NaturalSize();
        extent = NaturalSize() * (fit == Fit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    }
    return RectAround(rect.Center(), extent * Vec2(flipX ? -1 : 1, flipY ? -1 : 1));
}

void ImageWidget::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("fit", fit)("flipX", flipX)("flipY", flipY);
}

void Sprite::SetSprite(const std::string& path) {
    // Cleared first, so that a failed path does not leave the former sprite.
    choice = {};
    Guard(Name(), [&] { choice = SpriteChoice::At(path); });
}

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
    choice.atlas = std::move(atlas);
    choice.sprite = choice.atlas ? choice.atlas->Find(choice.name) : nullptr;
}

void Sprite::SetSpriteName(std::string name) {
    choice.name = std::move(name);
    // Sets the same atlas again just to look up the new name.
    SetAtlas(choice.atlas);
    if (choice.sprite || choice.name.empty()) return;
    Faults::Record(Owner().Path() + ": there is no sprite \"" + (choice.atlas ? choice.Path() : choice.name) + "\"");
}

Rect Sprite::ShownRect() const {
    const Rect rect = LocalRect();
    const float amount = Clamp01(fillAmount);
    switch (fillDirection) {
    case FillDirection::Right: return RectBetween(rect.Min(), PointIn(rect, {amount, 1}));
    case FillDirection::Left: return RectBetween(PointIn(rect, {1 - amount, 0}), rect.Max());
    case FillDirection::Up: return RectBetween(rect.Min(), PointIn(rect, {1, amount}));
    case FillDirection::Down: return RectBetween(PointIn(rect, {0, 1 - amount}), rect.Max());
    // The round fills have no straight edge; Paint masks them with wedges.
    default: return rect;
    }
}

void Sprite::Paint(Painter& painter) const {
    // Written this way round, the test also turns away a NaN.
    if (!choice.sprite || !(fillAmount > 0)) return;
    const auto draw = [&](const Mask& mask) { painter.DrawSprite(*choice.sprite, ImageRect(), color, mask); };
    const bool isRound = fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::CounterClockwise;
    if (fillAmount >= 1 && fit != Fit::Cover) return draw({});
    if (fillAmount >= 1 || !isRound) return draw(MaskOf(ShownRect()));

    // A mask keeps only what all its half planes share, so it cannot show more than half a turn.
    // Two wedges can: 0.75 clockwise becomes 0 to 0.375 and 0.375 to 0.75.
    const float start = fillDirection == FillDirection::Clockwise ? 0 : -fillAmount;
    const float middle = start + fillAmount / 2;
    draw(Wedge(LocalRect().Center(), start, middle));
    draw(Wedge(LocalRect().Center(), middle, start + fillAmount));
}

void Sprite::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields("sprite", choice)("fillAmount", fillAmount)("fillDirection", fillDirection);
}

Vec2 Picture::NaturalSize() const {
    return texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0);
}

void Picture::Paint(Painter& painter) const {
    if (texture) painter.DrawTexture(texture, ImageRect(), color, fit == Fit::Cover ? MaskOf(LocalRect()) : Mask{});
}

void Picture::Describe(Fields& fields) {
    ImageWidget::Describe(fields);
    fields("texture", texture);
}

} // namespace Zembra::inline Host
