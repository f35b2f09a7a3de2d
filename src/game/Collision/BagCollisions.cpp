/*
 * Answers a touch of either training bag, with an animation for one and a sound for the other;
 * neither looks at what touched it.
 */
#include "game/Collision/BagCollisions.h"

#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/animation/ClipPlayer.h"

namespace Zembra::Korvan {
namespace {

const Registered<ReflexbagCollision, SandbagCollision> registered;

} // namespace

void ReflexbagCollision::OnContact(const Contact&) {
    const Ref<ClipPlayer> ball = SceneObjectPool::GetInstance().FindComponent<ClipPlayer>(R::SceneObject::speedball_01);
    // Stopped first, so that a touch during a swing starts the clip over.
    ball->StopAll();
    ball->Play("Take 00");
}

void SandbagCollision::OnContact(const Contact&) {
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_sandbag);
}

} // namespace Zembra::Korvan
