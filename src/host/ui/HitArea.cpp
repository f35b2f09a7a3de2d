/*
 * Works out the rectangle in which a hit area takes presses and lists the fields of hit areas and
 * buttons. The rectangle is computed anew on each call, so it follows the widget or children it
 * covers.
 */
#include "host/ui/HitArea.h"

#include "host/ui/Geometry.h"
#include "host/ui/Grid.h"

namespace Zembra::inline Host {
namespace {

const Registered<HitArea, Button> registered;

} // namespace

Rect HitArea::LocalRect() const {
    if (size != Vec2(0)) return Grown(Area::LocalRect(), padding);
    const Area* covered = Area::Of(Owner());
    // Area::Of may answer with a hit area, even this one, whose LocalRect would call itself
    // without end. For the same reason the next line asks for the children's bounds and not the
    // object's.
    if (covered && !dynamic_cast<const HitArea*>(covered)) return Grown(covered->LocalRect(), padding);
    return Grown(BoundsOfChildren(Owner()).value_or(Rect{}), padding);
}

void HitArea::Describe(Fields& fields) {
    Area::Describe(fields);
    fields("padding", padding)("backKey", backKey)("key", key);
}

void Button::Describe(Fields& fields) {
    HitArea::Describe(fields);
    fields("pressedTint", pressedTint)("pressedScale", pressedScale)("disabledTint", disabledTint);
}

} // namespace Zembra::inline Host
