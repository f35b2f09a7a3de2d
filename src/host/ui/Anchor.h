#pragma once

#include "host/ui/Element.h"

namespace Zembra::inline Host {

class Camera;

/// An element that moves or sizes objects in every frame, after the late steps and parents first.
class Placer : public Element {
public:
    /// Does it now, and answers whether anything changed.
    virtual bool Apply() = 0;

protected:
    /// Leaves z alone. Answers whether the object has moved.
    static bool MoveTo(SceneObject& object, Vec2 localPosition);
};

/// A placer that measures by a container's rectangle.
class ContainedPlacer : public Placer {
public:
    /// By default the nearest object above with an area, else the screen. One without an area is as large as the
    /// screen.
    Ref<SceneObject> container;
    /// The camera on which the screen is centred; by default the nearest above.
    Ref<Camera> camera;

    /// The container in force, also where it is the default. Copy this, not the field, to measure as another does.
    Ref<SceneObject> Container();

    void Describe(Fields& fields) override;

protected:
    /// The container's rectangle in the space of this object's parent; none while that space is scaled to nothing.
    std::optional<Rect> ContainerRect();
    /// The area of its own object; may be null.
    Area* OwnArea();

private:
    void Resolve();

    // What was looked up, and for which tree and fields.
    unsigned resolvedVersion = 0;
    const SceneObject* resolvedContainer = nullptr;
    const Camera* resolvedCamera = nullptr;
    SceneObject* parent = nullptr;
    Ref<SceneObject> frame;
    Area* frameArea = nullptr;
    Area* ownArea = nullptr;
};

/// Keeps its object at a point of its container: `side`, plus `relativeOffset`, plus `offset`.
class Anchor : public ContainedPlacer {
public:
    BoxSide side = BoxSide::BottomLeft;
    Vec2 relativeOffset{0}; ///< In shares of the container.
    Vec2 offset{0};         ///< In units.

    bool Apply() override;
    void Describe(Fields& fields) override;
};

/// Keeps the size of its object's area at `relativeSize` of its container, less `margin` on each side.
class Stretch : public ContainedPlacer {
public:
    enum class Style { Both, Horizontal, Vertical };

    Style style = Style::Both;
    Vec2 relativeSize{1};
    Vec2 margin{0};
    bool runOnlyOnce = false; ///< Whether it disables itself once applied.

    bool Apply() override;
    void Describe(Fields& fields) override;
};

} // namespace Zembra::inline Host
