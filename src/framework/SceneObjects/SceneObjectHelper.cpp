/*
 * Looks for objects by what is already known first, then by search, and creates one only in the
 * `FindOrNew` pair.
 */
#include "framework/SceneObjects/SceneObjectHelper.h"

namespace Zembra::inline SceneObjects::SceneObjectHelper {

Ref<SceneObject> Find(std::string_view name, const Ref<SceneObject>& known) {
    return known ? known : SceneObject::Find(name);
}

Ref<SceneObject> FindOrNew(std::string_view name, const Ref<SceneObject>& known) {
    const Ref<SceneObject> found = Find(name, known);
    return found ? found : SceneObject::Create(std::string(name));
}

// The search goes by `path` but the new child is placed directly below `parent`, so a later call
// finds it only if `path` leads there.
Ref<SceneObject> FindOrNew(std::string_view name, std::string_view path, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> found = parent->FindChild(path);
    return found ? found : SceneObject::Create(std::string(name), parent);
}

Ref<SceneObject> GetSceneObject(std::string_view name, std::vector<Ref<SceneObject>>& list) {
    if (name.empty()) return nullptr;
    for (const Ref<SceneObject>& entry : list) {
        // Entries that are gone or doomed are passed over but stay in the list.
        if (entry && !entry->IsDoomed() && entry->Name() == name) return entry;
    }
    // A miss is not listed: some scripts ask for an absent object in every frame.
    const Ref<SceneObject> found = SceneObject::Find(name);
    if (found) list.push_back(found);
    return found;
}

void SetLayerRecursively(const Ref<SceneObject>& object, Layer layer) {
    // Inactive objects are included, so they have the right layer once activated.
    object->ForEachInSubtree(Include::Inactive, [layer](SceneObject& each) { each.SetLayer(layer); });
}

} // namespace Zembra::inline SceneObjects::SceneObjectHelper
