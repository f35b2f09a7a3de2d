#pragma once

#include "framework/AI/BehaviorTree/AbsBehaviorTree.h"
#include "game/Ai/AIBoxerInput.h"
#include "game/Game/GameEvent.h"

namespace Zembra::Korvan {

/// How the computer fights. `AIBoxerController` adds it and binds its blackboard before it starts.
/// It also runs while the boxer is disabled, who then refuses what it asks.
class AIBoxerBehaviorTree : public AbsBehaviorTree {
public:
    bool on = true;
    float updateTime = 0.03f; ///< Game time between two updates.
    AIBoxerInput aiBoxerInput;
    GameEvent::GameEventType eventType = GameEvent::DistancePlayer2; ///< Posted to push the player back.

    void Describe(Fields& fields) override { fields("on", on)("updateTime", updateTime); }

    /// The weights are those of the blackboard now; the leaves read their chances afresh.
    std::shared_ptr<RootNode> newSimpleAI() const;

    AIBoxerInput& AiBoxerInput() { return aiBoxerInput; }

private:
    void OnStart() override;
    void OnUpdate() override;

    float currentTime = 0; ///< Since the last update.
};

} // namespace Zembra::Korvan
