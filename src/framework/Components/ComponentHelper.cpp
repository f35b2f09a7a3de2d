/*
 * Finds or adds components by registered type or type name, and sets fields by name through
 * reflection. The setters for whole subtrees go through `SetInChildren`.
 */
#include "framework/Components/ComponentHelper.h"

#include "host/animation/ClipPlayer.h"
#include "host/physics/Collider.h"

namespace Zembra::inline Components::ComponentHelper {

Ref<Component> Get(const Ref<SceneObject>& object, const RegisteredType& type) {
    for (const Ref<Component>& each : object->GetComponents<Component>()) {
        const Component& component = *each;
        // Compares the dynamic type, so a component of a derived type does not count and a new one
        // is added beside it.
        if (typeid(component) == type.id) return each;
    }
    return object->AddComponent(type);
}

Ref<Component> Get(const Ref<SceneObject>& object, std::string_view typeName) {
    const RegisteredType* type = Types::Find(typeName);
    if (!type) throw ContentError("There is no component type " + std::string(typeName));
    return Get(object, *type);
}

void SetByName(Component& component, std::string_view name, const Json& value) {
    // Tested before the field list, so a listed field called "enabled" would not be reached.
    if (name == "enabled") return component.SetEnabled(value.AsBool());
    const Fields fields = Fields::Of(component);
    const Field* field = fields.Find(name);
    if (!field) throw ContentError(Types::ShortName(typeid(component)) + " has no field " + std::string(name));
    field->Read(value, {.origin = &component.Owner()});
}

void SetPropertyColliderInChildren(const Ref<SceneObject>& object, const std::string& path) {
    // Loaded once before the walk, so all colliders get the same material.
    const auto material = Resources::Load<PhysicMaterial>(path);
    SetInChildren<Collider>(object, Include::Inactive, [&](Collider& each) { each.material = material; });
}

void SetPropertyAnimaInChildren(const Ref<SceneObject>& object, bool value) {
    SetInChildren<ClipPlayer>(object, Include::Inactive, [&](ClipPlayer& each) { each.animatePhysics = value; });
}

} // namespace Zembra::inline Components::ComponentHelper
