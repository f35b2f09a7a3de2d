// What happens when a fist meets a body.

#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Data/GlobalHelper.h"
#include "game/Game/GameEvent.h"
#include "game/Game/GameTimer.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/LayerHelper.h"
#include "game/Utils/R.h"
#include "host/core/Random.h"

#include <algorithm>
#include <cmath>

namespace Zembra::Korvan {
namespace {

using enum Strategy;
using namespace BoxerUtils;

/// How a punch shows, on the one who takes it and on the one who lands it.
struct Landing {
    Strategy punch;
    Strategy headReaction;
    const char* rocked;       ///< The clip for the whole body,
    const char* rarelyRocked; ///< and one that now and then takes its place.
    bool piercesGuard;
    Strategy retraction; ///< From the head; from the body the arm just returns to the guard.
};
constexpr Landing landings[] = {
    {attack_jab_left, head_back, "hitted_jab_left", nullptr, false, idle_normal},
    {attack_jab_right, head_back, "hitted_jab_right", nullptr, false, idle_normal},
    {attack_hook_left, head_left, "hitted_hook_left_01", "hitted_hook_left", false, back_attack_hook_left},
    {attack_hook_right, head_right, "hitted_hook_right_01", "hitted_hook_right", false, back_attack_hook_right},
    {attack_uppercut_left, head_back, "hitted_uppercut_left", nullptr, true, back_attack_uppercut_left},
    {attack_uppercut_right, head_back, "hitted_uppercut_right", nullptr, true, back_attack_uppercut_right},
};

/// Null for anything but a punch to the head.
const Landing* LandingOf(Strategy code) {
    const Landing* found = std::ranges::find(landings, code, &Landing::punch);
    return found == std::end(landings) ? nullptr : found;
}

/// The take of the hit sound for a blow that is not blocked.
std::string_view HitTake(Strategy punch, bool isRagePunch) {
    if (isRagePunch) return SoundTake::rage;
    if (High(punch) != punch) return SoundTake::body;
    if (IsOneOf(punch, attack_jab_left, attack_jab_right)) return SoundTake::jab;
    if (IsOneOf(punch, attack_uppercut_left, attack_uppercut_right)) return SoundTake::uppercut;
    return SoundTake::hook;
}

constexpr float rockChance = 0.15f;
constexpr float rareClipChance = 0.2f;

/// Health lost for each point of force.
constexpr float damageScale = 0.1f;
/// `Skill_3` hits harder below a share of health; `Skill_4` softens every blow; `Skill_5` shields early in a round.
constexpr float desperateHealth = 0.4f, desperateFactor = 1.5f;
constexpr float toughFactor = 0.8f;
constexpr int shieldSeconds = 20;

} // namespace

void BoxerController::OnCollisionEvent(const CollisionTrigger::CollisionEvent& event) {
    if (!isEnable || !opponent) return;
    if (LayerHelper::SameLayer(event.sceneObject, &Owner())) {
        NotifyOpponentLanded();
    } else {
        NotifyLanded();
    }
}

void BoxerController::NotifyLanded() {
    if (ragePunching) {
        if (!opponent->IsBlock()) return;
        ragePunching = false;
    }
    const Landing* landing = LandingOf(lastStrategy);
    BoxerAnimationHelper::DoActionRevoke(Owner(), landing ? landing->retraction : idle_normal);
}

void BoxerController::NotifyOpponentLanded() {
    SoundManager& sounds = SoundManager::GetInstance();
    if (IsBlock()) {
        sounds.PlayEffect(R::Sound::fx_blocked_hit);
    } else {
        sounds.PlayEffectTake(R::Sound::fx_punch_hit, HitTake(opponent->lastStrategy, opponent->ragePunching));
    }
    if (opponent->ragePunching && !IsBlock()) ReactToRagePunch();
    if (!std::exchange(nextRecover, false)) {
        NormalReact(opponent, opponent->lastStrategy);
        return;
    }
    KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    gameInfo.recover = this;
    gameInfo.waiter = opponent;
    OnBoxerEvent(BoxerInfo::BoxerEvent::Dead);
    GameEvent::Post(GameEvent::Recover, playerIndex);
}

void BoxerController::NormalReact(Ref<BoxerController> attacker, Strategy code) {
    if (attacker->ragePunching || !isEnable) return;
    PlayReaction(code);
    BoxerEvent::Post(this, attacker, code, BoxerEvent::State::LandedPre);
    AcceptOpponentDoStrategy(attacker, code);
    BoxerEvent::Post(this, attacker, code, BoxerEvent::State::LandedPost);
}

bool BoxerController::BlockBroken() {
    return Random::Value() > 1 - rockChance;
}

void BoxerController::PlayReaction(Strategy punch) {
    const Landing* landing = LandingOf(High(punch));
    if (!landing || (IsBlock() && !landing->piercesGuard)) return;
    if (!BlockBroken()) {
        BoxerAnimationHelper::DoAction(Owner(), landing->headReaction);
        return;
    }
    const bool isRare = landing->rarelyRocked && Random::Value() > 1 - rareClipChance;
    GetComponent<ClipPlayer>()->CrossFade(isRare ? landing->rarelyRocked : landing->rocked);
}

void BoxerController::AcceptOpponentDoStrategy(Ref<BoxerController> attacker, Strategy code) {
    using namespace GlobalHelper;
    if (!IsAttack(code) || !boxerInfo || !attacker->boxerInfo) return;
    const BoxerInfo& theirs = *attacker->boxerInfo;
    // `Power` holds `powerCoef` already. The skills' numbers are balanced for its counting twice.
    const float attack = GetAttackCoef(code) * (theirs.Power() * theirs.powerCoef);
    const float defence = boxerInfo->Resistance() * (IsBlock() ? DefenceCoef_OK : DefenceCoef_Failed);
    const float force = std::trunc(std::max(0.0f, attack - defence));

    const float damage = attacker->attackPercent * force * damageScale * SkillDamageFactor(*attacker);
    boxerInfo->SetCurrentHealth(boxerInfo->currentHealth - damage);
    attacker->attackPercent = 1;

    const float rage = std::clamp(force * RageCoef * damageScale / boxerInfo->Health(), MinRage, MaxRage);
    boxerInfo->SetAnger(boxerInfo->anger + rage / FullRageValue);
}

int BoxerController::ShieldSecondsLeft() const {
    if (!HasSkill("Skill_5")) return 0;
    return std::max(0, shieldSeconds - static_cast<int>(Timer::GetInstance(GameTimer::timerName).totalTime));
}

bool BoxerController::IsDesperate() const {
    return HasSkill("Skill_3") && boxerInfo->HealthPercent() < desperateHealth;
}

float BoxerController::SkillDamageFactor(const BoxerController& attacker) const {
    if (ShieldSecondsLeft() > 0) return 0;
    return (attacker.IsDesperate() ? desperateFactor : 1) * (HasSkill("Skill_4") ? toughFactor : 1);
}

} // namespace Zembra::Korvan
