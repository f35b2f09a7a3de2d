#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Host {

/// One of the nine points of a rectangle.
enum class BoxSide { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// That point in shares of the rectangle: (0, 0) is the lower left corner, (1, 1) the upper right.
Vec2 ShareOf(BoxSide side);

/// A component that the interface keeps track of. Its object's local units are interface units.
class Element : public Component {
public:
    ~Element() override;

private:
    void OnCreate() final;
    void OnDestroy() final;
    void OnAncestryChanged() final;
};

/// An element that covers a rectangle.
class Area : public Element {
public:
    Vec2 size{0};                    ///< A width or height of 0 stands for the natural one.
    BoxSide pivot = BoxSide::Center; ///< The point of the rectangle that lies at the object's position.

    /// The area that stands for an object, enabled or not: its widget, else its panel, else its hit area.
    static Area* Of(const SceneObject& object);

    /// `size`, with what it leaves open filled in.
    virtual Vec2 ActualSize() const { return size; }
    /// In its object's space.
    virtual Rect LocalRect() const;

    void Describe(Fields& fields) override { fields("size", size)("pivot", pivot); }

protected:
    Vec2 SizeOr(Vec2 natural) const;
};

} // namespace Zembra::inline Host
