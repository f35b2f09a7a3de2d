/*
 * Fills an object's reflected fields as their attributes ask. `Initialize` walks the fields one by
 * one and offers each to the scene object, component and preference initializers, in that order,
 * until one answers true. True means that the attribute was dealt with, not that the field
 * received a value. A component that is looked up through another field depends on what that field
 * holds at that moment, so the order of the walk matters.
 */
#include "framework/Initializers/Initializer.h"

#include "framework/CS/ClassHelper.h"
#include "framework/Devs/Dev.h"
#include "host/prefs/Prefs.h"

namespace Zembra::inline Initializers {
namespace {

std::string NameOf(const Ref<SceneObject>& object) {
    return object ? object->Name() : "";
}

Ref<SceneObject> Carrier(const ComponentInitAttribute& attribute, Reflected& object, const Ref<SceneObject>& given) {
    switch (attribute.Type) {
    case ComponentType::Class: return given;
    case ComponentType::Find: return SceneObject::Find(attribute.SceneObjectName);
    case ComponentType::Field:
        // Reads the other field as it stands now, so a scene object filled in earlier in the same
        // walk can serve as the carrier.
        if (const auto* held = ClassHelper::GetValue<Ref<SceneObject>>(&object, attribute.SceneObjectName))
            return *held;
    }
    return nullptr;
}

/// False when the field or the default is no `T`.
template <class T, class Read>
bool ReadPref(const PrefInitAttribute& attribute, const Field& field, Read read) {
    T* value = field.As<T>();
    const T* fallback = std::get_if<T>(&attribute.Default);
    // Both types must match exactly: a default written as `5` is held as an int, so with
    // `PrefType::Float` the field stays untouched and the answer is false.
    if (!value || !fallback) return false;
    *value = read(attribute.Name, *fallback);
    return true;
}

} // namespace

void AbsInitializer::Init(Reflected& object, const Ref<SceneObject>& sceneObject) const {
    for (const Field& field : ClassHelper::GetFields(object)) Init(object, sceneObject, field);
}

bool SceneObjectInitializer::Init(Reflected&, const Ref<SceneObject>&, const Field& field) const {
    const auto* attribute = GetAttribute<SceneObjectInitAttribute>(field);
    if (!attribute || attribute->Name.empty()) return false;

    Dev::Log::D("go init set field:", field.name);
    auto* value = field.As<Ref<SceneObject>>();
    if (!value) {
        Dev::Log::E(field.name, ": the field holds no scene object");
        return false;
    }
    Dev::Log::D("1");
    // A reference that is already set wins over the name. The answer is true whatever the search
    // brings.
    if (!*value) {
        Dev::Log::D("2");
        *value = SceneObject::Find(attribute->Name);
    }
    Dev::Log::D("go:", NameOf(*value));
    return true;
}

bool ComponentInitializer::Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const {
    const auto* attribute = GetAttribute<ComponentInitAttribute>(field);
    if (!attribute) return false;

    const Ref<SceneObject> carrier = Carrier(*attribute, object, sceneObject);
    Dev::Log::D("cp field:", NameOf(carrier));
    if (!carrier) return false;
    try {
        // An object without the component leaves the field alone and still counts as handled. A
        // field of another type makes `assign` throw, which ends below as a logged false, so the
        // walk goes on with the next field.
        if (attribute->assign(field, *carrier)) Dev::Log::D("cp set field");
        return true;
    } catch (const std::exception& error) {
        Dev::Log::E(field.name, ": ", error.what());
        return false;
    }
}

bool PrefInitializer::Init(Reflected&, const Ref<SceneObject>&, const Field& field) const {
    const auto* attribute = GetAttribute<PrefInitAttribute>(field);
    if (!attribute || attribute->Name.empty()) return false;

    switch (attribute->Type) {
    case PrefType::String: return ReadPref<std::string>(*attribute, field, Prefs::GetString);
    case PrefType::Integer: return ReadPref<int>(*attribute, field, Prefs::GetInt);
    case PrefType::Float: return ReadPref<float>(*attribute, field, Prefs::GetFloat);
    }
    return false;
}

void Initializer::Initialize(Reflected& object, const Ref<SceneObject>& sceneObject) {
    // The qualified name picks the base's walk over all the fields, not this class's own `Init`
    // for a single one.
    Initializer().AbsInitializer::Init(object, sceneObject);
}

bool Initializer::Init(Reflected& object, const Ref<SceneObject>& sceneObject, const Field& field) const {
    return SceneObjectInitializer().Init(object, sceneObject, field) ||
           ComponentInitializer().Init(object, sceneObject, field) ||
           PrefInitializer().Init(object, sceneObject, field);
}

} // namespace Zembra::inline Initializers
