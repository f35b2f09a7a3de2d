#include "game/Collision/CollisionTrigger.h"

#include "framework/Events/EventManager.h"
#include "framework/Particles/ParticleManager.h"
#include "host/core/Random.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<CollisionTrigger> registered;

constexpr float leastInterval = 0.3f;
constexpr float effectSeconds = 0.3f;
constexpr float sweatChance = 0.5f;

} // namespace

void CollisionTrigger::OnContact(const Contact& contact) {
    const std::string& bone = contact.other->Name();
    if (bone != "Bip001 L Forearm" && bone != "Bip001 R Forearm") return;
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
