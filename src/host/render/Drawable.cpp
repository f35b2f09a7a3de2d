/*
 * Keeps enabled drawables in the roster that `DrawList` walks for each camera.
 */
#include "host/render/Drawable.h"

#include "host/scene/Roster.h"

namespace Zembra::inline Host {

void Drawable::OnEnable() {
    Roster<Drawable>::Join(this);
}

void Drawable::OnDisable() {
    Roster<Drawable>::Leave(this);
}

} // namespace Zembra::inline Host
