#include "framework/Particles/ParticleManager.h"

#include "framework/Async/Handler.h"
#include "host/scene/Template.h"

namespace Zembra {
namespace {
const Registered<ParticleManager> registered;
}

Ref<SceneObject> ParticleManager::Play(const std::string& path, Vec3 position, float time) {
    const Ref<SceneObject> effect = Instantiate(path);
    if (!effect) return nullptr;
    // Particles are emitted in frame steps only, so none appears at the template's own position.
    effect->SetPosition(position);
    StartRoutine(CallAfter(Wait(time), {effect.Get(), &SceneObject::Destroy}));
    return effect;
}

} // namespace Zembra
