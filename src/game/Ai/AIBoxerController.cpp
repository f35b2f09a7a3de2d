/*
 * Passes the opponent's launched actions on to the blackboard from which the behaviour tree's
 * leaves decide.
 */
#include "game/Ai/AIBoxerController.h"

#include "framework/Components/ComponentHelper.h"
#include "game/Ai/AIBoxerBehaviorTree.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<AIBoxerController> registered;

} // namespace

void AIBoxerController::OnStart() {
    BoxerController::OnStart();
    aiBoxerBehaviorTree = ComponentExtension::Get(aiBoxerBehaviorTree, &Owner());
    aiBoxerBehaviorTree->aiBoxerInput.boxerController = this;
}

void AIBoxerController::OnBoxerEvent(const BoxerEvent& event) {
    // His own actions, and every state but `Launch`, are dropped, so the blackboard holds the
    // opponent's latest launch and the time since it.
    if (event.aggressor.Get() == this || event.state != BoxerEvent::State::Launch) return;
    AIBoxerInput& input = aiBoxerBehaviorTree->aiBoxerInput;
    input.handled = false;
    input.currentStrategy = event.strategy;
    input.currentTime = Time::Now();
}

} // namespace Zembra::Korvan
