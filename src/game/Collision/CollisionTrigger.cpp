#include "game/Collision/CollisionTrigger.h"

#include "framework/Events/EventManager.h"
#include "framework/Particles/ParticleManager.h"
#include "host/core/Random.h"
#include "host/core/Scoped.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<CollisionTrigger> registered;

constexpr float leastInterval = 0.3f;
constexpr float effectSeconds = 0.3f;
constexpr float sweatChance = 0.5f;

/// Shared by every body part of both boxers. It is a moment of the engine's game time, which a new engine starts
/// again from 0, and so it ends with the engine.
struct LastLanded {
    double time = 0;
};

} // namespace

void CollisionTrigger::OnContact(const Contact& contact) {
    const std::string& bone = contact.other->Name();
    if (bone != "Bip001 L Forearm" && bone != "Bip001 R Forearm") return;
    double& sLastLandedTime = Scoped<LastLanded>().time;
    if (Time::Now() - sLastLandedTime <= leastInterval) return;
    sLastLandedTime = Time::Now();
    EventManager::GetInstance().Post<CollisionEvent>({{}, &Owner(), contact});

    if (Random::Value() < sweatChance) {
        ParticleManager::GetInstance().Play("Particles/fx_baihan", contact.point, effectSeconds);
    } else if (Name() == "Bip001 Head") {
        ParticleManager::GetInstance().Play("Particles/fx_penxue", contact.point, effectSeconds);
    }
}

} // namespace Zembra::Korvan
