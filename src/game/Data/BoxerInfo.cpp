/*
 * Computes a boxer's attributes in effect, keeps his health, stamina and rage within bounds, and
 * prices his training. The maxima are derived from the row, the bonuses and the multipliers on
 * each call, so a change to any of them shows at once. Regeneration, the rest between rounds and
 * getting up all go through `SetCurrentHealth` and `SetCurrentStamina`, which clamp first and then
 * raise events. Listeners run inside those calls and may change the boxer again.
 */
#include "game/Data/BoxerInfo.h"

#include "framework/CS/ClassHelper.h"
#include "game/Data/GlobalHelper.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/RoundManager.h"
#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Zembra::Korvan {
namespace {

// Health at or below this counts as down and is set to 0, so a tiny remainder does not keep him
// standing.
constexpr float downAtHealth = 0.1f;
constexpr float lowStaminaShare = 0.3f;
constexpr float shareAfterGettingUp = 0.5f;

/// An attribute as the gym sees it.
struct Training {
    float value, start, cap;

    float Gained() const { return value - start; }
    // Counts the points gained since the start, not the value itself, so each attribute changes
    // currency after the same progress.
    bool CostsBucks() const { return Gained() >= GlobalHelper::MinPointsDiffForBucks; }
};

Training TrainingOf(const Boxer& row, BoxerInfo::AttributeType attribute) {
    using namespace GlobalHelper;
    using enum BoxerInfo::AttributeType;
    switch (attribute) {
    case Power: return {row.Power, PowerInit, MaxPower};
    case Resistance: return {row.Resistance, ResistanceInit, MaxResistance};
    case Speed: return {row.Speed, SpeedInit, MaxSpeed};
    case Stamina: return {row.Stamina, StaminInit, MaxStamina};
    case Health: return {row.Health, HealthInit, MaxHealth};
    }
    // Reached only by a value outside the enumeration. Nothing is gained and no cap is met, so it
    // is priced like a first point.
    return {0, 0, INFINITY};
}

float ClampTo(float maximum, float value) {
    // The lower bound is applied last, so a negative maximum gives 0; `std::clamp` would be
    // undefined there.
    return std::max(0.0f, std::min(value, maximum));
}

} // namespace

BoxerInfo::BoxerInfo(std::shared_ptr<Boxer> row) : boxer(std::move(row)) {
    // Tests the member, because `row` has been moved from.
    if (!boxer) throw std::invalid_argument("a boxer model needs a row");
}

BoxerInfo::BoxerInfo(const BoxerInfo& other)
    : Reflected(), boxer(other.boxer), anger(other.anger), currentHealth(other.currentHealth),
      currentStamina(other.currentStamina), canRecover(other.canRecover), powerCoef(other.powerCoef),
      resistanceCoef(other.resistanceCoef), speedCoef(other.speedCoef), staminaRecoverCoef(other.staminaRecoverCoef),
      healthRecoverCoef(other.healthRecoverCoef), propsDict(other.propsDict) {
    // `extra` is not copied but summed again here. Health and stamina are copied directly, so no
    // event is raised.
    CalcProps();
}

float BoxerInfo::Power() const {
    // The bonus is added before the multiplier: a row of 50 with a bonus of 10 and a multiplier of
    // 1.2 gives 72.
    return (boxer->Power + extra.Power) * powerCoef;
}

float BoxerInfo::Resistance() const {
    return (boxer->Resistance + extra.Resistance) * resistanceCoef * GlobalHelper::ResistanceCorrectCoef;
}

float BoxerInfo::Speed() const {
    return (boxer->Speed + extra.Speed) * speedCoef;
}

float BoxerInfo::Stamina() const {
    return (boxer->Stamina + extra.Stamina) * GlobalHelper::StaminaCorrectCoef;
}

float BoxerInfo::Health() const {
    return boxer->Health + extra.Health;
}

void BoxerInfo::SetCurrentHealth(float value) {
    currentHealth = ClampTo(Health(), value);
    CheckHealth();
}

void BoxerInfo::SetCurrentStamina(float value) {
    currentStamina = ClampTo(Stamina(), value);
    CheckStamina();
}

float BoxerInfo::HealthPercent() const {
    return Health() > 0 ? currentHealth / Health() : 1;
}

float BoxerInfo::StaminaPercent() const {
    return Stamina() > 0 ? currentStamina / Stamina() : 1;
}

void BoxerInfo::SetHealthPercent(float share) {
    currentHealth = std::min(Health() * share, Health());
}

void BoxerInfo::SetStaminaPercent(float share) {
    currentStamina = std::min(Stamina() * share, Stamina());
}

void BoxerInfo::SetAnger(float value) {
    anger = std::min(1.0f, value);
    CheckAnger();
}

void BoxerInfo::CheckAnger() {
    // Raised on each check while the gauge is full, not only when it fills.
    if (anger >= 1) onBoxerEvent(BoxerEvent::Musth);
}

void BoxerInfo::CheckHealth() {
    using enum BoxerEvent;
    if (currentHealth > downAtHealth) {
        onBoxerEvent(HealthPercent() <= GlobalHelper::ClinchHP ? ClinchReady : ClinchUnready);
    } else {
        currentHealth = 0;
        // Regeneration stops only if someone listens; a boxer without listeners goes on
        // recovering. It is cleared before `Dead`, so a listener that gets him up through
        // `RecoverSuccess` is not overruled.
        if (!onBoxerEvent.IsEmpty()) canRecover = false;
        onBoxerEvent(Dead);
        onBoxerEvent(ClinchUnready);
    }
    // Asked anew: a listener may have changed his health.
    if (currentHealth > downAtHealth) {
        onBoxerEvent(HealthPercent() <= GlobalHelper::LowHPWarning ? HealthLow : HealthNormal);
    }
    // Comes last, and when a listener has set health again, it is raised once for the inner call
    // and once for this one.
    onBoxerEvent(HealthChange);
}

void BoxerInfo::CheckStamina() {
    const bool isLow = currentStamina < lowStaminaShare * boxer->Stamina;
    onBoxerEvent(isLow ? BoxerEvent::StaminaLow : BoxerEvent::StaminaNormal);
}

void BoxerInfo::RecoverHealth() {
    if (!canRecover) return;
    // Scaled by the frame's time, so the pace does not depend on the frame rate. The setter stops
    // it at the maximum and raises the events at every step.
    SetCurrentHealth(currentHealth + Time::Delta() * Health() * GlobalHelper::coefRecoverHealth * healthRecoverCoef);
}

void BoxerInfo::RecoverStamina() {
    if (!canRecover) return;
    SetCurrentStamina(currentStamina +
                      Time::Delta() * Stamina() * GlobalHelper::coefRecoverStamina * staminaRecoverCoef);
}

void BoxerInfo::Reset() {
    SetCurrentHealth(Health());
    SetCurrentStamina(Stamina());
    // Written directly, as an empty gauge has nothing to announce.
    anger = 0;
    canRecover = true;
    clinchCount = 0;
    knockDownCount = 0;
}

void BoxerInfo::RecoverSuccess() {
    SetCurrentHealth(Health() * shareAfterGettingUp);
    SetCurrentStamina(Stamina() * shareAfterGettingUp);
    // Needed because going down may have cleared it; without it he would stay at half.
    canRecover = true;
}

void BoxerInfo::NextRound() {
    const int roundIndex = RoundManager::GetInstance().CurrentRound();
    // The decay is a power of the round's index: a factor of 0.5 would give 1 at index 0 and 0.25
    // at index 2. It shrinks the health regained, while stamina is filled up whatever the round.
    const float decay = std::pow(GlobalHelper::RoundRecoverDecay, static_cast<float>(roundIndex));
    SetCurrentHealth(currentHealth + healthRecoverCoef * Health() * GlobalHelper::RoundRecoverHPRatio * decay);
    SetCurrentStamina(Stamina());
    canRecover = true;
}

std::string BoxerInfo::GetUpdateCurrency(AttributeType attribute) const {
    return TrainingOf(*boxer, attribute).CostsBucks() ? KorvanSqlite::CURRENCY_BUCKS : KorvanSqlite::CURRENCY_COINS;
}

int BoxerInfo::GetUpdateCount(AttributeType attribute) const {
    using namespace GlobalHelper;
    const Training training = TrainingOf(*boxer, attribute);
    const float cap = training.CostsBucks() ? MaxTrainingBucks : MaxTrainingCoins;
    const float unit = training.CostsBucks() ? UnitTrainingBucks : UnitTrainingCoins;
    // The price grows with each point up to a ceiling: with 4 points gained and a unit of 10 it is
    // 50, or 40 under a ceiling of 40. At the attribute's cap, -1 marks that nothing is left to
    // buy.
    const float price = training.value >= training.cap ? -1 : std::trunc(std::min(cap, (training.Gained() + 1) * unit));
    // The coefficient applies after the ceiling. The cast cuts towards 0, so at the cap a
    // coefficient of 0.5 turns -1 into 0; callers must test for 0 or less, not for -1.
    return static_cast<int>(KorvanPref::GetInstance().coefTrainingCost.Get() * price);
}

void BoxerInfo::Describe(Fields& fields) {
    fields("boxer", boxer)("anger", anger)("currentHealth", currentHealth)("currentStamina", currentStamina);
    fields("canRecover", canRecover)("powerCoef", powerCoef)("resistanceCoef", resistanceCoef)("speedCoef", speedCoef);
    fields("staminaCostCoef", staminaCostCoef)("staminaRecoverCoef", staminaRecoverCoef);
    fields("healthRecoverCoef", healthRecoverCoef)("getupCoef", getupCoef)("rageCoef", rageCoef);
    fields("clinchCount", clinchCount)("knockDownCount", knockDownCount);
    // The bonuses go out under flat names of their own. The worn items and the listeners are left
    // out.
    fields("extraPower", extra.Power)("extraResistance", extra.Resistance)("extraSpeed", extra.Speed);
    fields("extraStamina", extra.Stamina)("extraHealth", extra.Health);
}

std::string BoxerInfo::ToString() const {
    return ClassHelper::ToString(*this);
}

} // namespace Zembra::Korvan
