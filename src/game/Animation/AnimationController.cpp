/*
 * Plays the action of each `BoxerAnimEvent` on its own object. The event names no boxer, so every
 * registered instance plays it.
 */
#include "game/Animation/AnimationController.h"

#include "framework/Events/EventManager.h"
#include "game/Animation/BoxerAnimationHelper.h"

namespace Zembra::Korvan {
namespace {

const Registered<AnimationController> registered;

} // namespace

void AnimationController::OnCreate() {
    EventManager::GetInstance().Register<BoxerAnimEvent>({this, &AnimationController::PlayAnimation});
}

void AnimationController::PlayAnimation(const BoxerAnimEvent& event) {
    BoxerAnimationHelper::DoAction(Owner(), event.strategy);
}

} // namespace Zembra::Korvan
