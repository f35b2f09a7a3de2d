#pragma once

#include "framework/CS/SceneSingleton.h"

namespace Zembra {

/// Plays the scene's short effects.
class ParticleManager : public SceneSingleton<ParticleManager> {
public:
    static constexpr const char* holderName = "_ParticleManager";

    /// Places a copy of the template at a point in the world and destroys it after `time` seconds of game time, if it
    /// is still there. Answers the copy; a missing template is a fault.
    Ref<SceneObject> Play(const std::string& path, Vec3 position, float time);
};

} // namespace Zembra
