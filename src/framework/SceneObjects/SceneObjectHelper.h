#pragma once

#include "host/scene/SceneObject.h"

namespace Zembra::inline SceneObjects {

/// Finding scene objects, or making them. A scene-wide search sees active objects only.
namespace SceneObjectHelper {

/// `known` while it lives, else the object of that name, if any.
Ref<SceneObject> Find(std::string_view name, const Ref<SceneObject>& known = nullptr);
/// Like `Find`, but makes an empty root of that name when there is none.
Ref<SceneObject> FindOrNew(std::string_view name, const Ref<SceneObject>& known = nullptr);
/// The object at `path` below `parent`, else a new child called `name`.
Ref<SceneObject> FindOrNew(std::string_view name, std::string_view path, const Ref<SceneObject>& parent);

/// The first living entry of that name, active or not. Otherwise the scene is searched, and a find joins the list.
Ref<SceneObject> GetSceneObject(std::string_view name, std::vector<Ref<SceneObject>>& list);

void SetLayerRecursively(const Ref<SceneObject>& object, Layer layer);

} // namespace SceneObjectHelper

namespace FindSceneObject {

inline Ref<SceneObject> GetRootSceneObject(const Ref<SceneObject>& object) {
    return object->Root();
}

} // namespace FindSceneObject
} // namespace Zembra::inline SceneObjects
