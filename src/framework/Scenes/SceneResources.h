#pragma once

#include "framework/Scenes/SceneManager.h"

namespace Zembra::inline Scenes {

/// A template to place when a scene starts.
struct SceneResourceInfo {
    /// Whether its meshes stay as they are, are merged with those of all others that say so, or are merged alone.
    enum class MergeType { None, All, Alone };

    std::string path;
    std::string name;       ///< Given to the copy.
    std::string parentName; ///< An active object of the scene.
    MergeType mergeType = MergeType::None;
};

/// Scene parameters that bring templates with them.
class LoadSceneResources {
public:
    virtual ~LoadSceneResources() = default;

    virtual std::vector<SceneResourceInfo> GetResourcesToLoad() const = 0;
};

namespace SceneResourceHelper {

/// Places the resources in order. A missing template or parent throws `ContentError` and leaves the rest unplaced.
void LoadSceneResources(const Scenes::LoadSceneResources& source);
/// The same for the parameters stored for a scene, when they bring any.
void LoadSceneResources(const SceneManager& sceneManager, const std::string& sceneName);

/// Merges the active meshes on and below the objects into a new object, "Mesh Merger".
void MergeObject(const Ref<SceneObject>& object);
void MergeObject(const std::vector<Ref<SceneObject>>& objects);

} // namespace SceneResourceHelper
} // namespace Zembra::inline Scenes
