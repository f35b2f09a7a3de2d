/*
 * Turns requests for a boxer's actions into clips and events, and answers what befalls him.
 * `DoStrategy(code)` first asks `CanDoStrategy`, which may refuse or queue the action; the form
 * with a target skips that question, pays for a punch, posts a `BoxerEvent`, plays the clip and
 * records it in `lastStrategy`. These records steer what comes next: his own tell whether he is
 * free, the opponent's which dodge, block or fall fits. `boxerInfo` reports changes through
 * `OnBoxerEvent`, where a death leads to `KnockDown`.
 */
#include "game/Boxer/BoxerController.h"

#include "framework/CS/DelegateHelper.h"
#include "framework/Devs/Dev.h"
#include "framework/Scenes/SceneManager.h"
#include "game/Animation/AnimationUtils.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Data/GlobalHelper.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/core/Random.h"
#include "host/time/Time.h"

#include <cmath>

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using namespace BoxerUtils;

const Registered<BoxerController, TutorialBoxerController> registered;

/// A queued action starts this long after the clip that it waited for.
constexpr float queueGap = 0.05f;
/// For this long after its start, a punch decides which dodge answers it.
constexpr float dodgeWindow = 0.6f;
/// A falling boxer's back hits the canvas this long after his fall starts; he lies winded for the rest of the clip.
constexpr float thudAfter = 0.86f;

/// Below this much stamina, punches are free and at full strength.
constexpr float leastPayingStamina = 1;
/// The share of its cost that a punch takes, without and with `Skill_7`.
constexpr float costShare = 0.78f, thriftyCostShare = 0.6f;

/// The ranges of `recoverScale` for a boxer who has something left, and for one who has not.
constexpr std::pair<float, float> freshScale{1 / 0.9f, 1 / 0.3f}, spentScale{0.5f, 1 / 1.1f};

/// The three dodges to one side.
struct Dodges {
    Strategy plain, slip, duck;
    bool (*isOnThatSide)(Strategy);

    // Hooks are tested first, so `leftDodges.Against(attack_hook_left)` gives `dodge_left_03`
    // whatever the second test would say.
    Strategy Against(Strategy punch) const {
        if (IsOneOf(punch, attack_hook_left, attack_hook_right)) return duck;
        return punch == High(punch) || isOnThatSide(punch) ? slip : plain;
    }
};
constexpr Dodges leftDodges{dodge_left_01, dodge_left_02, dodge_left_03, IsLeft};
constexpr Dodges rightDodges{dodge_right_01, dodge_right_02, dodge_right_03, IsRight};

/// A boxer falls away from the fist that felled him.
Strategy FallFrom(Strategy blow) {
    if (IsOneOf(High(blow), attack_hook_left, attack_uppercut_left, ragepunch01_hit, ragepunch03_hit))
        return knockdown_right;
    return IsOneOf(High(blow), attack_hook_right, attack_uppercut_right) ? knockdown_left : knockdown_back;
}

float DrawRecoverScale(const BoxerInfo& info) {
    // The first knock-down has the exponent 0 and keeps the full chance; if the decay were 0.5,
    // the third would keep 0.5 * 0.5 = 0.25 of it.
    const float chance = std::min(info.boxer->DEF_AI * GlobalHelper::KDRecoverAICoef, 1.0f) *
                         std::pow(GlobalHelper::KDRecoverDecay, static_cast<float>(info.knockDownCount - 1));
    // The ranges don't overlap: a spent boxer gets 0.5 to about 0.91, a fresh one about 1.11 to
    // 3.33.
    const auto [least, most] = Random::Value() > chance ? spentScale : freshScale;
    return Random::Range(least, most);
}

} // namespace

void BoxerController::OnStart() {
    EventManager& bus = EventManager::GetInstance();
    // `OnBoxerEvent` is overloaded, and the lambda's parameter picks the right one.
    bus.Register<BoxerEvent>({this, [this](const BoxerEvent& event) { OnBoxerEvent(event); }});
    bus.Register<BoxerAnimationListener::BoxerAnimationEvent>({this, &BoxerController::OnBoxerAnimationEvent});
    bus.Register<CollisionTrigger::CollisionEvent>({this, &BoxerController::OnCollisionEvent});
    head = Owner().FindChild(Head);
}

void BoxerController::Init() {
    // Taken off before it is added again, so a repeated `Init` doesn't leave two handlers, and
    // refilling the health isn't answered as a change.
    DelegateHelper::RemoveEvent(boxerInfo, &BoxerInfo::onBoxerEvent);
    boxerInfo->SetCurrentHealth(boxerInfo->Health());
    boxerInfo->onBoxerEvent.Add({this, [this](BoxerInfo::BoxerEvent event) { OnBoxerEvent(event); }});
}

void BoxerController::SetIsEnable(bool value) {
    isEnable = value;
    // An old punch or dodge must not hold him back once he is enabled again, nor look to the
    // opponent like a punch on its way.
    if (!value) lastStrategy = idle_normal;
}

void BoxerController::DoStrategy(Strategy code) {
    if (!isOppentPunch && CanDoStrategy(code)) DoStrategy(opponent, code);
}

// Asking can have an effect: a refusal may queue the action. A disabled boxer gets true here, but
// `DoStrategy` then stops at its own test of `isEnable`.
bool BoxerController::CanDoStrategy(Strategy code) {
    if (!isEnable || isOppentPunch || IsKnockDown(code)) return true;
    if (dizzing) return false;
    if (IsIdle(code) || IsBlockBroken(code) || !IsPlaying(lastStrategy)) return true;
    // Only these actions have to play out. A walk or a plain block gives way at once, while a
    // dodge makes the next request wait.
    const bool commits = IsAttack(lastStrategy) || IsBlockBroken(lastStrategy) || IsDodge(lastStrategy);
    if (!commits || lastStrategy == attack_jab_right_down) return true;
    // Footwork is asked for anew in every frame: a queued step would come when nobody moves him any more.
    if (doNextStrategy && !IsWalk(code)) StartRoutine(DoLater(code, LastLeft() + queueGap));
    return false;
}

Routine BoxerController::DoLater(Strategy code, float seconds) {
    co_await Wait(seconds);
    // Cleared before the action starts, because a punch sets it again; the other way round,
    // nothing could be queued behind that punch.
    SetDoNextStrategy(false);
    DoStrategy(code);
}

void BoxerController::DoStrategy(Ref<BoxerController> target, Strategy code) {
    if (!isEnable) return;
    if (IsAttack(code)) {
        // Paid before the event goes out, so `attackPercent` and `attackValid` already belong to
        // this punch when it is announced.
        if (boxerInfo) PayForPunch(code);
        lastAttackStrategy = code;
        SetDoNextStrategy(true);
    } else if (IsKnockDown(code)) {
        SoundManager::GetInstance().PlayEffect(R::Sound::fx_knock_down, thudAfter);
    }
    BoxerEvent::Post(this, target, code, BoxerEvent::State::Launch);
    if (take && take->action != code) take.reset();
    BoxerAnimationHelper::DoAction(Owner(), Shown(code));
    lastStrategy = code;
    lastStrategyTimes[code] = lastStrategyTime = Time::Now();
}

// Needs `boxerInfo`, which `IsStaminaEnough` and `DoStrategy` test first.
float BoxerController::StaminaCost(Strategy code) const {
    return GetAttackCoef(code) * boxerInfo->staminaCostCoef * boxerInfo->Power() * GlobalHelper::PunchStaminaCoef;
}

bool BoxerController::IsStaminaEnough(Strategy code) const {
    // Half the cost will do: at a cost of 10, a stamina of 5 passes, and `PayForPunch` then throws
    // the punch at 0.5 of its strength and leaves him with 0.
    return !boxerInfo || boxerInfo->currentStamina >= StaminaCost(code) / 2;
}

void BoxerController::PayForPunch(Strategy code) {
    const float stamina = boxerInfo->currentStamina;
    const float cost = StaminaCost(code);
    attackPercent = 1;
    attackValid = stamina >= leastPayingStamina;
    if (!attackValid) return;
    // Compares the full cost, not the reduced one. At a cost of 10, a stamina of 20 drops to 12.2,
    // or to 14 with `Skill_7`, but a stamina of 9 drops to 0 and gives 0.9 of the strength.
    if (cost > stamina) {
        attackPercent = stamina / cost;
        boxerInfo->SetCurrentStamina(0);
    } else {
        boxerInfo->SetCurrentStamina(stamina - cost * (HasSkill("Skill_7") ? thriftyCostShare : costShare));
    }
}

void BoxerController::UpdateInfo() {
    if (!boxerInfo) return;
    boxerInfo->RecoverHealth();
    boxerInfo->RecoverStamina();
}

bool BoxerController::IsBoutScene() {
    return SceneManager::GetInstance().CurrentSceneName() == R::Scene::KorvanPlaying;
}

// Outside the bout's scene no skill counts, so a punch there costs the usual share.
bool BoxerController::HasSkill(std::string_view skill) const {
    return boxerInfo && IsBoutScene() && (boxerInfo->boxer->Skill1 == skill || boxerInfo->boxer->Skill2 == skill);
}

bool BoxerController::IsPlaying(Strategy code) const {
    return AnimationUtils::IsPlaying(&Owner(), ClipName(Shown(code)));
}

float BoxerController::LastLeft() const {
    return AnimationUtils::LeftTime(&Owner(), ClipName(Shown(lastStrategy)));
}

// With a window of 0.6, a punch started at 10.0 is still coming at 10.5 and no longer at 10.7. A
// start time of 0 means that the opponent hasn't acted yet.
bool BoxerController::IsPunchComing(float withinSeconds) const {
    return opponent && opponent->lastStrategyTime != 0 && Time::Now() - opponent->lastStrategyTime < withinSeconds &&
           IsAttack(opponent->lastStrategy);
}

void BoxerController::DodgeLeft() {
    DoStrategy(IsPunchComing(dodgeWindow) ? leftDodges.Against(opponent->lastAttackStrategy) : leftDodges.plain);
}

void BoxerController::DodgeRight() {
    DoStrategy(IsPunchComing(dodgeWindow) ? rightDodges.Against(opponent->lastAttackStrategy) : rightDodges.plain);
}

void BoxerController::OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event) {
    if (!event.start && IsAttack(event.strategy) && IsDodge(lastStrategy)) DodgeRevoke();
}

void BoxerController::Block() {
    Dev::Log::D("Block");
    const Strategy punch = opponent ? opponent->lastAttackStrategy : idle_stand;
    // The boxers face each other, so a left hook arrives on this one's right. Without an opponent
    // he takes the normal block.
    DoStrategy(punch == attack_hook_left ? block_right : (punch == attack_hook_right ? block_left : block_normal));
}

void BoxerController::Clinch() {
    BoxerClinch::ClinchEvent::Post(this, opponent, BoxerClinch::ClinchEventType::Start);
    // `BoxerClinch::HealWinner` uses this count as the exponent of its decay.
    if (boxerInfo) ++boxerInfo->clinchCount;
}

void BoxerController::Dizzness(float seconds) {
    StartRoutine(Dizzy(seconds));
}

Routine BoxerController::Dizzy(float seconds) {
    DoStrategy(clinch_dizziness);
    // Set only after the request above, which `CanDoStrategy` would otherwise refuse.
    dizzing = true;
    // The blow that dazed him may have a take of its own: he sways once it is over.
    if (take && take->action == clinch_dizziness) {
        // Of 3 seconds with a take of 1.2, the take gets 1.2 and the swaying 1.8; the minimum
        // keeps the rest from going below 0.
        const float shown = std::min(seconds, BoxerAnimationHelper::GetClipLength(Owner(), take->clip));
        co_await Wait(shown);
        seconds -= shown;
        // Another action may have dropped or replaced the take during the wait.
        if (take && take->action == clinch_dizziness) {
            take.reset();
            BoxerAnimationHelper::DoAction(Owner(), clinch_dizziness);
        }
    }
    co_await Wait(seconds);
    dizzing = false;
    idle();
}

void BoxerController::Interrupt() {
    StopRoutines();
    // A stopped `Dizzy` doesn't get to clear this itself, and he would refuse nearly everything
    // from then on.
    dizzing = false;
    if (std::exchange(ragePunching, false) || (opponent && opponent->isOppentPunch)) EndRagePunch();
}

void BoxerController::OnBoxerEvent(BoxerInfo::BoxerEvent event) {
    using enum BoxerInfo::BoxerEvent;
    if (event == HealthChange) GameEvent::Post(GameEvent::PlayerHealthChange, playerIndex);
    if (event == Musth) GameEvent::Post(GameEvent::PlayerRagePunchOn, playerIndex);
    if (event == Dead) KnockDown();
}

void BoxerController::KnockDown() {
    Dev::Log::D("Dead : knockdown");
    // He may be felled while disabled, and `DoStrategy` would then skip the fall.
    isEnable = true;
    const Strategy blow = opponent->lastStrategy;
    if (!IsOneOf(blow, ragepunch01_hit, ragepunch02_hit, ragepunch03_hit, ragepunch04_hit))
        BoxerAnimationHelper::StopAction(Owner());
    DoStrategy(FallFrom(blow));
    if (boxerInfo) recoverScale = DrawRecoverScale(*boxerInfo);
    // Set directly, since `SetIsEnable(false)` would replace the fall in `lastStrategy` with
    // `idle_normal`.
    isEnable = false;
    GameEvent::Post(GameEvent::ClinchUnready);
}

} // namespace Zembra::Korvan
