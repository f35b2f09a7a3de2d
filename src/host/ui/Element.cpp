/*
 * Tells the outline whenever an element appears, goes or changes its ancestry, and holds the
 * rectangle arithmetic that areas share. Creation and destruction also keep the roster of elements
 * in step, so the two stay paired.
 */
#include "host/ui/Element.h"

#include "host/scene/Roster.h"
#include "host/ui/Outline.h"
#include "host/ui/Widget.h"

namespace Zembra::inline Host {

Vec2 ShareOf(BoxSide side) {
    // Relies on the order of the enumerators, three to a row from the bottom: Right is 5, so
    // column 2 and row 1 give (1, 0.5).
    const int index = static_cast<int>(side);
    return Vec2(index % 3, index / 3) / 2.0f;
}

// The outline also lists elements that were never created, and those get no `OnDestroy`.
Element::~Element() {
    Outline::Invalidate();
}

void Element::OnCreate() {
    Roster<Element>::Join(this);
    Outline::Invalidate();
}

void Element::OnDestroy() {
    Roster<Element>::Leave(this);
    Outline::Invalidate();
}

void Element::OnAncestryChanged() {
    Outline::Invalidate();
}

Area* Area::Of(const SceneObject& object) {
    if (const Ref<Widget> widget = object.GetComponent<Widget>()) return widget.Get();
    if (const Ref<Panel> panel = object.GetComponent<Panel>()) return panel.Get();
    return object.GetComponent<Area>().Get();
}

Rect Area::LocalRect() const {
    const Vec2 actual = ActualSize();
    // Puts the pivot at the origin: 100 by 40 with pivot TopLeft spans (0, -40) to (100, 0).
    const Vec2 min = -actual * ShareOf(pivot);
    return RectBetween(min, min + actual);
}

Vec2 Area::SizeOr(Vec2 natural) const {
    // Each axis is decided alone: a size of (0, 50) with a natural (80, 30) gives (80, 50).
    return {size.x > 0 ? size.x : natural.x, size.y > 0 ? size.y : natural.y};
}

} // namespace Zembra::inline Host
