#pragma once

#include "framework/SceneObjects/SceneObjectHelper.h"

#include <map>

namespace Zembra {

/// Scene objects by name, each searched for when its name is added.
class SceneObjectMap {
public:
    explicit SceneObjectMap(const std::vector<std::string>& names = {}) { SetSceneObjectNames(names); }

    std::map<std::string, Ref<SceneObject>> sceneObjects; ///< Absent where the search found nothing.

    void SetSceneObjectNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) AddSceneObjectName(name);
    }

    /// Keeps an object that still lives.
    void AddSceneObjectName(const std::string& name) {
        if (!name.empty()) sceneObjects[name] = SceneObjectHelper::Find(name, sceneObjects[name]);
    }
};

} // namespace Zembra
