#pragma once

#include "game/Boxer/BoxerController.h"

namespace Zembra::Korvan {

class AIBoxerBehaviorTree;

/// The computer's boxer. He adds his behaviour tree when he starts, and tells it what the other boxer does.
class AIBoxerController : public BoxerController {
public:
    Ref<AIBoxerBehaviorTree> aiBoxerBehaviorTree;

private:
    using BoxerController::OnBoxerEvent;
    void OnStart() override;
    void OnPhysicsStep() override { UpdateInfo(); }
    void OnBoxerEvent(const BoxerEvent& event) override;
};

} // namespace Zembra::Korvan
