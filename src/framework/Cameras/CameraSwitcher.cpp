/*
 * Turns the listed camera objects on and off by exact object name, all in one pass with `Switch`
 * or just the matching ones with `Active`.
 */
#include "framework/Cameras/CameraSwitcher.h"

#include <algorithm>

namespace Zembra {
namespace {
const Registered<CameraSwitcher> registered;
}

void CameraSwitcher::Switch(std::string_view cameraName) const {
    for (const Ref<SceneObject>& object : cameras) {
        const Ref<Camera> camera = object->GetComponent<Camera>();
        // Skipped before any change, so an ignored camera keeps its state even when its name
        // matches.
        if (std::find(ignoreCameras.begin(), ignoreCameras.end(), camera) != ignoreCameras.end()) continue;
        object->SetActive(object->Name() == cameraName);
    }
}

void CameraSwitcher::Active(std::string_view cameraName, bool active) const {
    for (const Ref<SceneObject>& object : cameras) {
        if (object->Name() == cameraName) object->SetActive(active);
    }
}

} // namespace Zembra
