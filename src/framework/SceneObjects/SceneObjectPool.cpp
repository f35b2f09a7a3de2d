/*
 * Takes an object out of the pool's list; an unlisted one is ignored, and the others keep their
 * order.
 */
#include "framework/SceneObjects/SceneObjectPool.h"

#include <algorithm>

namespace Zembra {
namespace {
const Registered<SceneObjectPool> registered;
}

void SceneObjectPool::Remove(const Ref<SceneObject>& object) {
    const auto found = std::find(sceneObjects.begin(), sceneObjects.end(), object);
    if (found != sceneObjects.end()) sceneObjects.erase(found);
}

} // namespace Zembra
