#pragma once

#include "framework/CS/SceneSingleton.h"
#include "framework/Devs/DevException.h"

namespace Zembra {

/// The scene's registry of named objects. A layout lists here whatever starts inactive and is looked up by name;
/// active objects are added as they are asked for.
class SceneObjectPool : public SceneSingleton<SceneObjectPool> {
public:
    static constexpr const char* holderName = "_SceneObjectPool";

    std::vector<Ref<SceneObject>> sceneObjects;

    void Describe(Fields& fields) override { fields("sceneObjects", sceneObjects); }

    /// The earliest listed object of that name, else an active one of the scene; absent when there is none.
    Ref<SceneObject> Find(std::string_view name) { return SceneObjectHelper::GetSceneObject(name, sceneObjects); }

    /// The `T` of the object that `Find` answers. It is added when missing, unless `T` is abstract.
    template <class T>
    Ref<T> FindComponent(std::string_view name) {
        const Ref<SceneObject> object = Find(name);
        if (!object) return nullptr;
        if constexpr (std::is_abstract_v<T>) {
            return object->GetComponent<T>();
        } else {
            return object->GetOrAddComponent<T>();
        }
    }

    /// Always throws `DevException`: use `FindComponent`. The component's own look-up stays within reach.
    template <class T>
    Ref<T> GetComponent(std::string_view) {
        throw DevException("SceneObjectPool::GetComponent is not implemented");
    }
    using Component::GetComponent;

    void Add(Ref<SceneObject> object) { sceneObjects.push_back(std::move(object)); }
    /// Takes out its first entry.
    void Remove(const Ref<SceneObject>& object);
};

} // namespace Zembra
