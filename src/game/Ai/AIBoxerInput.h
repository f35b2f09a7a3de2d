#pragma once

#include "framework/AI/BehaviorTree/Blackboard.h"
#include "game/Boxer/BoxerController.h"

namespace Zembra::Korvan {

/// What the computer's boxer knows: his opponent's last action, and his own habits. Times are game time.
class AIBoxerInput : public IInput {
public:
    Ref<BoxerController> boxerController;
    bool handled = false;                            ///< The opponent's current action has been answered.
    Strategy currentStrategy = Strategy::idle_stand; ///< The opponent's last action,
    double currentTime = 0;                          ///< and when it started.
    double lastTime = 0;                             ///< When the tree last blocked, dodged or punched,
    Strategy lastStrategy = Strategy::idle_stand;    ///< and in answer to what.
    float newTime = 0.3f;                            ///< For how long an action is fresh.
    float longTime = 1.2f;                           ///< The least time between two strikes.
    float block = 0.2f;                              ///< The chance to block, and the weight of defending.
    float waiting = 0.8f;                            ///< The weight of waiting against pushing back.

    /// The chances to defend and to strike: his row's, or middling ones without a row.
    float blockOrDodge() const;
    float strike() const;
    float waitingOrMove() const { return 1 - blockOrDodge(); }
    float move() const { return 1 - waiting; }

    /// Whether the opponent's action is fresh.
    bool IsNewStrategy() const;
    bool IsFreshAttack() const { return IsNewStrategy() && BoxerUtils::IsAttack(currentStrategy); }
    bool IsUnansweredAttack() const { return IsFreshAttack() && !handled; }
    /// Whether he has held back for `longTime`; then the opponent's action is open to an answer again.
    bool IsLastLong();
    /// Whether he can pay for half an uppercut.
    bool IsStaminaEnough() const { return boxerController->IsStaminaEnough(Strategy::attack_uppercut_left); }
    /// Whether his own last start of that action is fresh.
    bool IsSameStrategy(Strategy code) const;
};

} // namespace Zembra::Korvan
