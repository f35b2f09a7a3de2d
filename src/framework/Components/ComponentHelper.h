#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Components {

/// Getting components, or adding them, and setting one thing on many.
namespace ComponentHelper {

/// The object's first `T`, added when it has none.
template <class T>
Ref<T> Get(const Ref<SceneObject>& object) {
    return object->GetOrAddComponent<T>();
}
/// The same for exactly one registered type. Throws `ContentError` when it is no component.
Ref<Component> Get(const Ref<SceneObject>& object, const RegisteredType& type);
Ref<Component> Get(const Ref<SceneObject>& object, std::string_view typeName);

/// The `T` of the object at `path` below `object`; absent when either is missing.
template <class T>
Ref<T> GetChild(const Ref<SceneObject>& object, std::string_view path) {
    const Ref<SceneObject> child = object->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

/// Like `GetChild`, but adds the `T` when the child has none.
template <class T>
Ref<T> GetChildOrNew(const Ref<SceneObject>& object, std::string_view path) {
    const Ref<SceneObject> child = object->FindChild(path);
    return child ? Get<T>(child) : nullptr;
}

/// The `T` on the child that is named after it; child and component are made when missing.
template <class T>
Ref<T> GetNamedChild(SceneObject& parent) {
    const std::string name = Types::ShortName(typeid(T));
    const Ref<SceneObject> child = parent.FindChild(name);
    return Get<T>(child ? child : SceneObject::Create(name, &parent));
}

/// Sets a listed field, or "enabled". Throws `ContentError` when the name or the value does not fit.
void SetByName(Component& component, std::string_view name, const Json& value);

/// Calls `set(T&)` for the `T`s on and below `object`. A failure is a fault, and ends the walk.
template <class T, class Setter>
void SetInChildren(const Ref<SceneObject>& object, Include include, Setter set) {
    Guard("ComponentHelper", [&] {
        for (const Ref<T>& each : object->GetComponentsInChildren<T>(include)) set(*each);
    });
}

/// Reaches inactive objects too.
template <class T>
void SetPropertyInChildren(const Ref<SceneObject>& object, std::string_view name, const Json& value) {
    SetInChildren<T>(object, Include::Inactive, [&](T& each) { SetByName(each, name, value); });
}

/// Reaches active objects only.
template <class T>
void SetFieldInChildren(const Ref<SceneObject>& object, std::string_view name, const Json& value) {
    SetInChildren<T>(object, Include::Active, [&](T& each) { SetByName(each, name, value); });
}

/// Reaches the object's own `T` only.
template <class T>
void SetProperty(const Ref<SceneObject>& object, std::string_view name, const Json& value) {
    Guard("ComponentHelper", [&] { SetByName(*object->GetComponent<T>(), name, value); });
}

/// Gives every collider, also on inactive objects, the physic material at `path`; none when that is missing.
void SetPropertyColliderInChildren(const Ref<SceneObject>& object, const std::string& path);
/// Sets whether every clip player, also on inactive objects, poses for the physics steps.
void SetPropertyAnimaInChildren(const Ref<SceneObject>& object, bool value);

} // namespace ComponentHelper

namespace ComponentExtension {

/// The `T` of `object`, added when missing; `self` when there is no object.
template <class T>
Ref<T> Get(const Ref<T>& self, const Ref<SceneObject>& object) {
    return object ? ComponentHelper::Get<T>(object) : self;
}

} // namespace ComponentExtension
} // namespace Zembra::inline Components
