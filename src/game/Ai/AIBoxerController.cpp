#include "game/Ai/AIBoxerController.h"

#include "game/Ai/AIBoxerBehaviorTree.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<AIBoxerController> registered;

} // namespace

void AIBoxerController::OnStart() {
    BoxerController::OnStart();
    aiBoxerBehaviorTree = Owner().GetOrAddComponent<AIBoxerBehaviorTree>();
    aiBoxerBehaviorTree->aiBoxerInput.boxerController = this;
}

void AIBoxerController::OnBoxerEvent(const BoxerEvent& event) {
    if (event.aggressor.Get() == this || event.state != BoxerEvent::State::Launch) return;
    AIBoxerInput& input = aiBoxerBehaviorTree->aiBoxerInput;
    input.handled = false;
    input.currentStrategy = event.strategy;
    input.currentTime = Time::Now();
}

} // namespace Zembra::Korvan
