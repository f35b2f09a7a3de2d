#pragma once

#include "host/scene/SceneObject.h"

namespace Zembra::Korvan::inline Utils::LayerHelper {

/// False for a name that no layer bears.
inline bool IsLayer(Layer layer, std::string_view layerName) {
    return LayerNamed(layerName) == layer;
}

inline bool IsLayer(const Ref<SceneObject>& object, std::string_view layerName) {
    return IsLayer(object->GetLayer(), layerName);
}

inline bool SameLayer(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    return first->GetLayer() == second->GetLayer();
}

} // namespace Zembra::Korvan::inline Utils::LayerHelper
