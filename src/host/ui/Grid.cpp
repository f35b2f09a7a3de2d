/*
 * Lays out the active children of an object in lines and works out the bounds that this needs.
 * Apply asks the subclass for each child's cell, collects the places, and moves the children once
 * the whole block is known. Grid answers with a fixed cell, Table with the child's bounds, found
 * by BoundsOf and BoundsOfChildren calling each other down the tree.
 */
#include "host/ui/Grid.h"

#include "host/ui/Geometry.h"

namespace Zembra::inline Host {
namespace {

const Registered<Grid, Table> registered;

} // namespace

bool Arranger::Apply() {
    const int along = arrangement == Arrangement::Horizontal ? 0 : 1;
    const int across = 1 - along;

    // The pen runs rightwards and downwards from the block's upper left corner.
    std::vector<std::pair<SceneObject*, Vec2>> places;
    Vec2 pen{0};
    // The extent covered so far, without a trailing gap; positive downwards, like the pen.
    Vec2 block{0};
    int inLine = 0;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (maxPerLine > 0 && inLine == maxPerLine) {
            inLine = 0;
            pen[along] = 0;
            // The block's extent includes the largest cell of the line just ended, so lines of
            // unequal cells do not overlap.
            pen[across] = block[across] + Gap()[across];
        }
        const Rect cell = CellOf(*child);
        // Subtracting the cell's own upper left corner puts that corner at the pen. A centred 100
        // by 100 cell has it at (-50, 50), so with the pen at (100, 0) the child goes to (150,
        // -50).
        places.emplace_back(child.Get(), Vec2(pen.x, -pen.y) - PointIn(cell, ShareOf(BoxSide::TopLeft)));
        block = glm::max(block, pen + cell.Size());
        pen[along] += cell.Size()[along] + Gap()[along];
        ++inLine;
    }

    // Shifts the block so that its pivot is at the origin: 300 by 100 with pivot Center starts at
    // (-150, 50).
    const Vec2 corner = block * (ShareOf(BoxSide::TopLeft) - ShareOf(pivot));
    bool changed = false;
    // The |= does not short-circuit, so every child is moved even after the first change.
    for (const auto& [child, place] : places) changed |= MoveTo(*child, corner + place);
    return changed;
}

void Arranger::Describe(Fields& fields) {
    fields("arrangement", arrangement)("maxPerLine", maxPerLine)("pivot", pivot);
}

Rect Grid::CellOf(const SceneObject&) const {
    return RectAround({0, 0}, cellSize);
}

void Grid::Describe(Fields& fields) {
    Arranger::Describe(fields);
    fields("cellSize", cellSize);
}

Rect Table::CellOf(const SceneObject& child) const {
    // A child without bounds gets an empty cell, but still counts in its line and is followed by a
    // gap.
    return BoundsOf(child).value_or(Rect{});
}

void Table::Describe(Fields& fields) {
    Arranger::Describe(fields);
    fields("spacing", spacing);
}

std::optional<Rect> BoundsOf(const SceneObject& object) {
    const Area* area = Area::Of(object);
    // An area ends the descent: what its children cover beyond it does not count.
    return area ? area->LocalRect() : BoundsOfChildren(object);
}

std::optional<Rect> BoundsOfChildren(const SceneObject& object) {
    std::optional<Rect> bounds;
    for (const Ref<SceneObject>& child : object.Children()) {
        const std::optional<Rect> own = child->IsActiveSelf() ? BoundsOf(*child) : std::nullopt;
        if (!own) continue;
        const Rect rect = LocalAffine(*child)(*own);
        bounds = bounds ? Union(*bounds, rect) : rect;
    }
    return bounds;
}

} // namespace Zembra::inline Host
