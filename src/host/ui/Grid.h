#pragma once

#include "host/ui/Anchor.h"

#include <optional>

namespace Zembra::inline Host {

/// Keeps the active children of its object in lines, rightwards and downwards.
class Arranger : public Placer {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal; ///< The way a line runs.
    int maxPerLine = 0;                                ///< 0 makes one line.
    BoxSide pivot = BoxSide::TopLeft;                  ///< The point of the whole block at the object's position.

    /// Arranges them now instead of at the frame's end.
    void Reposition() { Apply(); }

    bool Apply() final;
    void Describe(Fields& fields) override;

private:
    /// The room that a child takes, around its position.
    virtual Rect CellOf(const SceneObject& child) const = 0;
    virtual Vec2 Gap() const { return Vec2(0); }
};

/// Puts each child at the centre of a cell of one size.
class Grid : public Arranger {
public:
    Vec2 cellSize{100};

    void Describe(Fields& fields) override;

private:
    Rect CellOf(const SceneObject& child) const override;
};

/// Gives each child the room that its bounds need.
class Table : public Arranger {
public:
    Vec2 spacing{0};

    void Describe(Fields& fields) override;

private:
    Rect CellOf(const SceneObject& child) const override;
    Vec2 Gap() const override { return spacing; }
};

/// In the object's own space: its area's rectangle, else the one around the bounds of its active children.
std::optional<Rect> BoundsOf(const SceneObject& object);
std::optional<Rect> BoundsOfChildren(const SceneObject& object);

} // namespace Zembra::inline Host
