#include "game/Animation/BoxerAnimationListener.h"

#include "framework/Components/ComponentHelper.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerDistance.h"
#include "host/core/Random.h"
#include "host/physics/RigidBody.h"

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using namespace BoxerUtils;

const Registered<BoxerAnimationListener> registered;

constexpr Strategy idles[] = {idle_normal, idle_ready, idle_ready, idle_ready};

} // namespace

void BoxerAnimationListener::OnStart() {
    using ComponentHelper::SetInChildren;
    const auto wood = Resources::Load<PhysicMaterial>("PhysicMaterials/Wood");
    SetInChildren<RigidBody>(&Owner(), Include::Inactive,
                             [](RigidBody& body) { body.useGravity = body.isKinematic = false; });
    SetInChildren<ClipPlayer>(&Owner(), Include::Inactive, [](ClipPlayer& clips) { clips.animatePhysics = true; });
    SetInChildren<Collider>(&Owner(), Include::Inactive, [&](Collider& collider) { collider.material = wood; });
}

void BoxerAnimationListener::OnMessage(const NamedMessage& message) {
    const auto code = static_cast<Strategy>(message.value);
    if (message.name == "AnimationStart") AnimationStart(code);
    if (message.name == "AnimationEnd") AnimationEnd(code);
}

void BoxerAnimationListener::AnimationStart(Strategy code) {
    Announce(code, true);
}

void BoxerAnimationListener::AnimationEnd(Strategy code) {
    Announce(code, false);
    const bool isRetraction = IsBetween(code, back_attack_hook_left, back_attack_uppercut_right);
    if (IsAttack(code) || isRetraction || IsBlockBroken(code) || IsDodge(code)) {
        RandomIdle();
        RandomMove();
        if (IsDodge(code)) GameEvent::Post(GameEvent::TimeNormal);
    } else if (IsWalk(code) || IsOneOf(code, walk_welcome, relax, showtime_goout)) {
        RandomIdle();
    } else if (IsOneOf(code, clinch_push, clinch_pushedback)) {
        BoxerAnimationHelper::DoAction(Owner(), clinch_dizziness);
    } else if (IsGym(code)) {
        DoStrategy(idle_normal);
    }
}

void BoxerAnimationListener::RandomIdle() {
    DoStrategy(idles[Random::Range(0, static_cast<int>(std::size(idles)))]);
}

void BoxerAnimationListener::RandomMove() {
    using enum BoxerDistance::Situation;
    const Ref<BoxerDistance> keeper = BoxerDistance::Existing();
    if (keeper) keeper->situation = Random::Value() < 0.5f ? Player1 : Player2;
}

void BoxerAnimationListener::DoStrategy(Strategy code) {
    // The bout adds the controller, so it may come after this component has started.
    if (const Ref<BoxerController> controller = GetComponent<BoxerController>()) {
        // The end of a clip that a block has replaced must not lower the guard.
        if (!controller->IsBlock()) controller->DoStrategy(code);
    } else {
        BoxerAnimationHelper::DoAction(Owner(), code);
    }
}

void BoxerAnimationListener::Announce(Strategy code, bool start) {
    EventManager::GetInstance().Post<BoxerAnimationEvent>({{}, code, &Owner(), start});
}

} // namespace Zembra::Korvan
