/*
 * Describes a light's fields by name and keeps each enabled light in a roster, which `Lighting`
 * walks to gather those that reach a layer.
 */
#include "host/render/Light.h"

#include "host/scene/Roster.h"

namespace Zembra::inline Host {
namespace {

const Registered<Light> registered;

} // namespace

void Light::Describe(Fields& fields) {
    fields("type", type)("color", color)("intensity", intensity)("range", range);
    fields("groundColor", groundColor)("rimColor", rimColor)("layers", layers);
}

void Light::OnEnable() {
    Roster<Light>::Join(this);
}

void Light::OnDisable() {
    Roster<Light>::Leave(this);
}

} // namespace Zembra::inline Host
