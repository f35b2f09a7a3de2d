/*
 * Decides by chance and acts at once: conditions weigh the blackboard against a random draw, and
 * actions drive the boxer's controller or post game events. The two sides work together through
 * `handled`. An action that answers a punch sets it, which closes the conditions that want an
 * unanswered one until a new launch or a long enough pause clears it.
 */
#include "game/Ai/AIBoxerLeaves.h"

#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Data/GlobalHelper.h"
#include "game/Game/GameManager.h"
#include "game/Game/KorvanGameInfo.h"
#include "host/core/Random.h"
#include "host/time/Time.h"

#include <cmath>

namespace Zembra::Korvan::AIBoxerLeaves {
namespace {

constexpr std::chrono::duration<float> secondPushAfter{GameManager::TIME_SHIRK};

/// No rage punch is spent on an opponent with less health than this.
constexpr float leastHealthForRage = 10;
/// The chance to strike is spread over this many updates.
constexpr float rageUpdates = 30;

} // namespace

bool NeedBlockOrDodge::Holds(AIBoxerInput& input) {
    return input.IsFreshAttack() && Random::Value() < input.blockOrDodge();
}

bool NeedBlockEvaluater::Holds(AIBoxerInput& input) {
    if (!input.IsUnansweredAttack()) return false;
    // Here the chance is turned round: with `block` at 0.2 he guards in about 80% of the draws,
    // whatever the punch, but in only 20% against an ordinary high one.
    if (input.boxerController->opponent->ragePunching) return Random::Value() > input.block;
    return input.currentStrategy == BoxerUtils::High(input.currentStrategy) && Random::Value() < input.block;
}

bool NeedStrike::Holds(AIBoxerInput& input) {
    return input.IsLastLong() && input.IsStaminaEnough() && Random::Value() < input.strike();
}

bool NeedStrikeBack::Holds(AIBoxerInput& input) {
    return !input.handled && input.IsStaminaEnough() && Random::Value() < input.strike();
}

bool ClinchEvaluater::Holds(AIBoxerInput& input) {
    using namespace GlobalHelper;
    if (!playing) return false;
    const BoxerInfo& info = *input.boxerController->boxerInfo;
    // The exchange stores the new reading and yields the old one, so only the evaluation that
    // first finds his health low gets past the next line. It runs before the test of `isEnable`,
    // so a fall while he is disabled uses up the attempt too.
    const bool wasLow = std::exchange(lowHp, info.HealthPercent() <= ClinchHP);
    if (!lowHp || wasLow || !input.boxerController->isEnable) return false;
    const float decay = std::pow(ClinchAIDecay, static_cast<float>(info.clinchCount));
    return Random::Value() < input.strike() * ClinchAICoef * decay;
}

bool RagePunchEvaluater::Holds(AIBoxerInput& input) {
    if (!playing) return false;
    const BoxerController& self = *input.boxerController;
    const BoxerController& other = *self.opponent;
    // The draw is repeated at each evaluation, hence the division: a chance to strike of 0.6
    // becomes 0.02 a draw.
    return self.isEnable && other.isEnable && other.boxerInfo->currentHealth >= leastHealthForRage &&
           !BoxerUtils::IsKnockDown(other.lastStrategy) && self.boxerInfo->anger >= 1 &&
           Random::Value() < input.strike() / rageUpdates;
}

void StrategyTicker::Act(AIBoxerInput& input) {
    input.boxerController->DoStrategy(strategy);
    input.lastStrategy = input.currentStrategy;
    // Restarts the pause that `IsLastLong` measures, so a block or a dodge also puts off the next
    // `NeedStrike`.
    input.lastTime = Time::Now();
    input.handled = true;
}

void NextStrategyTicker::Act(AIBoxerInput& input) {
    // Set before the strategy is asked for, so that the request already finds it.
    input.boxerController->SetDoNextStrategy(true);
    StrategyTicker::Act(input);
}

void ShirkerTicker::Act(AIBoxerInput& input) {
    GameEvent::Post(eventType);
    GameEvent::Post(eventType, secondPushAfter);
    input.handled = true;
}

void ClinchTicker::Act(AIBoxerInput& input) {
    BoxerController& self = *input.boxerController;
    if (self.ragePunching || self.opponent->ragePunching) return;
    const BoxerRecover& recover = BoxerRecover::GetInstance();
    if (BoxerClinch::GetInstance().started || recover.started || recover.willrecover) return;
    self.Clinch();
    GameEvent::Post(GameEvent::OppentClinch);
}

void RagePunchTicker::Act(AIBoxerInput&) {
    GameEvent::Post(GameEvent::PlayerRagePunchStart, KorvanGameInfo::GetInstance().opponentIndex);
}

} // namespace Zembra::Korvan::AIBoxerLeaves
