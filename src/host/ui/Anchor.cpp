/*
 * Places objects, or sizes their areas, relative to a container. `Resolve` finds the frame and its
 * area and caches them, `ContainerRect` expresses the container's rectangle in the space of the
 * owner's parent, and the two `Apply` methods derive a position or a size from it. They return
 * whether something changed by more than rounding.
 */
#include "host/ui/Anchor.h"

#include "host/core/Screen.h"
#include "host/render/Camera.h"
#include "host/ui/HitArea.h"
#include "host/ui/Outline.h"

namespace Zembra::inline Host {
namespace {

const Registered<Anchor, Stretch> registered;

/// Less than this is rounding, not a change.
constexpr float tolerance = 0.002f;

bool Differ(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance;
}

/// A hit area that takes its size from the children cannot give them theirs.
Area* MeasuringArea(const SceneObject& object) {
    Area* area = Area::Of(object);
    const bool followsChildren =
        dynamic_cast<HitArea*>(area) && area->size == Vec2(0) && !object.GetComponent<Stretch>();
    return followsChildren ? nullptr : area;
}

} // namespace

// Keeps the depth, and leaves the object unmarked when the difference is only rounding.
bool Placer::MoveTo(SceneObject& object, Vec2 localPosition) {
    const Vec3 old = object.LocalPosition();
    if (!Differ(old, localPosition)) return false;
    object.SetLocalPosition({localPosition, old.z});
    return true;
}

Ref<SceneObject> ContainedPlacer::Container() {
    Resolve();
    return frame;
}

void ContainedPlacer::Describe(Fields& fields) {
    fields("container", container)("camera", camera);
}

void ContainedPlacer::Resolve() {
    // The cached result holds as long as the outline's version and both references are the same.
    if (resolvedVersion == Outline::Version() && resolvedContainer == container.Get() &&
        resolvedCamera == camera.Get()) {
        return;
    }
    resolvedVersion = Outline::Version();
    resolvedContainer = container.Get();
    resolvedCamera = camera.Get();

    parent = Owner().Parent().Get();
    ownArea = Area::Of(Owner());
    // An explicit container comes first, then the nearest object above with a measuring area, then
    // the camera's object. A container without such an area still is the frame, but its rectangle
    // is the screen's.
    frame = container;
    frameArea = container ? MeasuringArea(*container) : nullptr;
    for (Ref<SceneObject> above = parent; above && !frame; above = above->Parent()) {
        frameArea = MeasuringArea(*above);
        if (frameArea) frame = above;
    }
    if (frame) return;
    if (const Ref<Camera> viewer = camera ? camera : Owner().GetComponentInParents<Camera>()) frame = &viewer->Owner();
}

Area* ContainedPlacer::OwnArea() {
    Resolve();
    return ownArea;
}

std::optional<Rect> ContainedPlacer::ContainerRect() {
    Resolve();
    const Rect rect = frameArea ? frameArea->LocalRect() : RectAround({0, 0}, Screen::Size());
    if (frame.Get() == parent) return rect;

    // Up the tree by local poses, so that a popup that scales from 0 keeps its layout.
    Affine parentToFrame;
    Ref<SceneObject> above = parent;
    // Each round puts one more local pose in front: with parent P below G below the frame, the
    // result is G * P, which leads from P's space into the frame's.
    for (; above && above != frame; above = above->Parent()) parentToFrame = LocalAffine(*above) * parentToFrame;
    // A flat transform has no inverse, so there is no rectangle to give.
    if (parentToFrame.IsFlat()) return std::nullopt;
    // The walk ran past the root without meeting the frame, so `parentToFrame` leads to the world.
    // The rectangle is then brought there by the frame's world matrix before the inverse takes it
    // to the parent.
    const bool isOutside = frame && !above;
    return (parentToFrame.Inverse() * (isOutside ? Affine::Of(frame->WorldMatrix()) : Affine{}))(rect);
}

bool Anchor::Apply() {
    const std::optional<Rect> rect = ContainerRect();
    return rect && MoveTo(Owner(), PointIn(*rect, ShareOf(side) + relativeOffset) + offset);
}

void Anchor::Describe(Fields& fields) {
    ContainedPlacer::Describe(fields);
    fields("side", side)("relativeOffset", relativeOffset)("offset", offset);
}

bool Stretch::Apply() {
    Area* area = OwnArea();
    const std::optional<Rect> rect = ContainerRect();
    if (!area || !rect) return false;
    // Reached only with an area and a rectangle at hand, so a single run is not used up while the
    // container cannot be measured.
    if (runOnlyOnce) SetEnabled(false);

    // Never quite 0, which would stand for the natural size.
    Vec2 size = glm::max(rect->Size() * relativeSize - margin * 2.0f, Vec2(2 * tolerance));
    // A style for one axis keeps the other as it was: for a container of 10 by 6, a relative size
    // of 1 and a margin of 0.5, `Horizontal` sets the width to 9 and leaves the height.
    if (style == Style::Horizontal) size.y = area->size.y;
    if (style == Style::Vertical) size.x = area->size.x;
    // The new size is stored in any case; only the answer ignores rounding.
    return Differ(std::exchange(area->size, size), size);
}

void Stretch::Describe(Fields& fields) {
    ContainedPlacer::Describe(fields);
    fields("style", style)("relativeSize", relativeSize)("margin", margin)("runOnlyOnce", runOnlyOnce);
}

} // namespace Zembra::inline Host
