#pragma once

#include "host/scene/SceneObject.h"

/// Asks an object's `ClipPlayer` about one clip. Without the object or the clip the answer is 0, false or nothing.
namespace Zembra::Korvan::AnimationUtils {

void SetSpeed(const Ref<SceneObject>& object, std::string_view clip, float speed);
/// The seconds played of the clip's current pass.
float CurrentTime(const Ref<SceneObject>& object, std::string_view clip);
/// The seconds left of that pass.
float LeftTime(const Ref<SceneObject>& object, std::string_view clip);
bool IsPlaying(const Ref<SceneObject>& object, std::string_view clip);

} // namespace Zembra::Korvan::AnimationUtils
