#pragma once

#include "framework/AI/BehaviorTree/AbsBehaviorTree.h"
#include "game/Ai/AIBoxerInput.h"
#include "game/Game/GameEvent.h"

/// The conditions and the actions of the computer boxer's tree.
namespace Zembra::Korvan::AIBoxerLeaves {

class BoxerEvaluater : public Evaluater {
public:
    bool Evaluate(IInput& input) final { return Holds(static_cast<AIBoxerInput&>(input)); }

private:
    virtual bool Holds(AIBoxerInput& input) = 0;
};

/// He has seen a punch coming.
class NeedBlockOrDodge : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;
};

/// He chooses his guard: now and then against a punch to the head, mostly against a rage punch.
class NeedBlockEvaluater : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;
};

class NeedWaitingOrShirk : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override { return input.IsUnansweredAttack(); }
};

/// Any punch is coming, and is not answered yet.
using BlockBrokenEvaluater = NeedWaitingOrShirk;

class NeedStrike : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;
};

class NeedStrikeBack : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;
};

/// One of the punches is coming, and is not answered yet.
template <Strategy... punches>
class BlockEvaluater : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override {
        return input.IsUnansweredAttack() && BoxerUtils::IsOneOf(input.currentStrategy, punches...);
    }
};

/// The same, unless he has just made the plain dodge to that side.
template <Strategy plainDodge, Strategy... punches>
class DodgeEvaluater : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override {
        return input.IsUnansweredAttack() && !input.IsSameStrategy(plainDodge) &&
               BoxerUtils::IsOneOf(input.currentStrategy, punches...);
    }
};

using enum Strategy;
using BlockLeftEvaluater = BlockEvaluater<attack_hook_right>;
using BlockRightEvaluater = BlockEvaluater<attack_hook_left>;
using BlockNormalEvaluater =
    BlockEvaluater<attack_jab_left, attack_jab_right, attack_uppercut_left, attack_uppercut_right, attack_jab_left_down,
                   attack_jab_right_down, attack_hook_left_down, attack_hook_right_down, attack_uppercut_left_down,
                   attack_uppercut_right_down>;
using DodgeLeft01Evaluater = DodgeEvaluater<dodge_left_01, attack_jab_left>;
using DodgeRight01Evaluater = DodgeEvaluater<dodge_right_01, attack_jab_right>;
using DodgeLeft02Evaluater = DodgeEvaluater<dodge_left_01, attack_uppercut_left, attack_jab_left_down,
                                            attack_hook_left_down, attack_uppercut_left_down>;
using DodgeRight02Evaluater = DodgeEvaluater<dodge_right_01, attack_uppercut_right, attack_jab_right_down,
                                             attack_hook_right_down, attack_uppercut_right_down>;
using DodgeLeft03Evaluater = DodgeEvaluater<dodge_left_01, attack_hook_left>;
using DodgeRight03Evaluater = DodgeEvaluater<dodge_right_01, attack_hook_right>;

/// One attempt each time his health falls to the clinch threshold; in the bout's scene only.
class ClinchEvaluater : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;

    bool playing = BoxerController::IsBoutScene();
    bool lowHp = false; ///< The attempt for this fall has been made.
};

/// His rage is full and the opponent is on his feet; in the bout's scene only.
class RagePunchEvaluater : public BoxerEvaluater {
    bool Holds(AIBoxerInput& input) override;

    bool playing = BoxerController::IsBoutScene();
};

/// Acts within one tick, and always succeeds.
class BoxerTicker : public Ticker {
public:
    NodeStatus Tick(IInput& input, IOutput*) final {
        Act(static_cast<AIBoxerInput&>(input));
        return NodeStatus::Success;
    }
    void Transition(IInput&, IOutput*) override {}

private:
    virtual void Act(AIBoxerInput& input) = 0;
};

class StrategyTicker : public BoxerTicker {
public:
    explicit StrategyTicker(Strategy code) : strategy(code) {}

protected:
    void Act(AIBoxerInput& input) override;

private:
    Strategy strategy;
};

/// Its action is queued when the boxer is busy.
class NextStrategyTicker : public StrategyTicker {
public:
    using StrategyTicker::StrategyTicker;

private:
    void Act(AIBoxerInput& input) override;
};

/// Lets the punch come.
class WaitingTicker : public BoxerTicker {
    void Act(AIBoxerInput& input) override { input.handled = true; }
};

/// Pushes the opponent back, now and once more a little later.
class ShirkerTicker : public BoxerTicker {
public:
    explicit ShirkerTicker(GameEvent::GameEventType press) : eventType(press) {}
    void Transition(IInput&, IOutput*) override { GameEvent::Post(GameEvent::DistanceDraw); }

private:
    void Act(AIBoxerInput& input) override;

    GameEvent::GameEventType eventType;
};

class ClinchTicker : public BoxerTicker {
    void Act(AIBoxerInput& input) override;
};

/// Asks for the rage punch; `RagePunchController` decides.
class RagePunchTicker : public BoxerTicker {
    void Act(AIBoxerInput& input) override;
};

} // namespace Zembra::Korvan::AIBoxerLeaves
