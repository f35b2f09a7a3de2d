/*
 * Places the templates a scene's parameters ask for, each under a named parent, and merges meshes
 * where the template says so. Templates marked to merge alone are merged as soon as they are
 * placed; those marked to merge together are collected and merged after the last one. Each merge
 * makes its own merger object.
 */
#include "framework/Scenes/SceneResources.h"

#include "framework/Devs/Dev.h"
#include "framework/Meshes/MeshMerger.h"
#include "framework/Res/ResManager.h"

namespace Zembra::inline Scenes::SceneResourceHelper {
namespace {

void Merge(const std::vector<Ref<SceneObject>>& objects) {
    const Ref<MeshMerger> merger = SceneObject::Create("Mesh Merger")->AddComponent<MeshMerger>();
    for (const Ref<SceneObject>& object : objects) {
        const std::vector<Ref<MeshRenderer>> meshes = object->GetComponentsInChildren<MeshRenderer>();
        merger->meshFilters.insert(merger->meshFilters.end(), meshes.begin(), meshes.end());
    }
    if (!merger->meshFilters.empty()) merger->Merge();
}

Ref<SceneObject> Place(const SceneResourceInfo& info) {
    Dev::Log::D(info.path);
    const Ref<SceneObject> parent = SceneObject::Find(info.parentName);
    // Checked before the template is copied, so a missing parent leaves no stray object at the
    // scene's root.
    if (!parent) throw ContentError(info.path + ": the scene has no object \"" + info.parentName + "\" to hold it");
    const Ref<SceneObject> object = ResManager::Instantiate(info.path);
    object->SetName(info.name);
    Dev::Log::D(info.name);
    object->SetParent(parent);
    return object;
}

} // namespace

void LoadSceneResources(const Scenes::LoadSceneResources& source) {
    std::vector<Ref<SceneObject>> mergedTogether;
    for (const SceneResourceInfo& info : source.GetResourcesToLoad()) {
        const Ref<SceneObject> object = Place(info);
        // For Alone, All, None, All, the first gets its own merger here, and the second and fourth
        // share one after the loop.
        if (info.mergeType == SceneResourceInfo::MergeType::Alone) MergeObject(object);
        if (info.mergeType == SceneResourceInfo::MergeType::All) mergedTogether.push_back(object);
    }
    if (!mergedTogether.empty()) MergeObject(mergedTogether);
}

void LoadSceneResources(const SceneManager& sceneManager, const std::string& sceneName) {
    // The cast gives null both when nothing is stored and when the stored parameters bring no
    // resources, so either case does nothing.
    const auto source = std::dynamic_pointer_cast<Scenes::LoadSceneResources>(sceneManager.GetSceneParams(sceneName));
    if (source) LoadSceneResources(*source);
}

void MergeObject(const Ref<SceneObject>& object) {
    Dev::Log::D("MergeObject");
    Merge({object});
}

void MergeObject(const std::vector<Ref<SceneObject>>& objects) {
    Dev::Log::D("MergeObject list");
    Merge(objects);
}

} // namespace Zembra::inline Scenes::SceneResourceHelper
