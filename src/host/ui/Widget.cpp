/*
 * Registers the widget types and ties their fields to names on top of those `Area` describes; a
 * plate fills its whole local rectangle, and a panel falls back on the screen's size.
 */
#include "host/ui/Widget.h"

#include "host/core/Screen.h"
#include "host/ui/Painter.h"

namespace Zembra::inline Host {
namespace {

const Registered<Widget, Plate, Panel> registered;

} // namespace

void Widget::Describe(Fields& fields) {
    Area::Describe(fields);
    fields("color", color)("depth", depth);
}

void Plate::Paint(Painter& painter) const {
    painter.Fill(LocalRect(), color);
}

Vec2 Panel::ActualSize() const {
    return SizeOr(Screen::Size());
}

void Panel::Describe(Fields& fields) {
    Area::Describe(fields);
    fields("depth", depth)("alpha", alpha)("clip", clip);
}

} // namespace Zembra::inline Host
