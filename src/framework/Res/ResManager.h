#pragma once

#include "host/scene/Template.h"

/// The resources shipped with the game, by path.
namespace Zembra::inline Res::ResManager {

/// Null, and a fault, when there is no such `T`.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return Resources::Load<T>(path);
}

/// Places a copy of a template. Throws `ContentError` when there is none.
inline Ref<SceneObject> Instantiate(const std::string& path, Ref<SceneObject> parent = nullptr) {
    return Resources::Require<Template>(path)->Instantiate(parent);
}

/// A private copy of a resource, such as a material. Throws `ContentError` when there is none.
template <std::derived_from<Resource> T>
std::shared_ptr<T> Instantiate(const std::string& path) {
    const auto copy = std::make_shared<T>(*Resources::Require<T>(path));
    copy->path.clear();
    return copy;
}

inline void Unload(const Resource& resource) {
    Resources::Unload(resource);
}

/// Releases every resource that nothing holds.
inline void UnloadUnusedAssets() {
    Resources::UnloadUnused();
}

} // namespace Zembra::inline Res::ResManager
