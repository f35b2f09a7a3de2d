#include "game/Boxer/InputBoxerController.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Boxer/PunchGestures.h"
#include "game/Game/KorvanGameInfo.h"
#include "host/core/Random.h"
#include "host/input/Input.h"

namespace Zembra::Korvan {
namespace {

using enum Strategy;

const Registered<InputBoxerController> registered;

/// A dodge that comes within this long of a punch's start slows the game down.
constexpr float bulletTimeWindow = 0.5f;

constexpr std::pair<BoxerInfo::BoxerEvent, GameEvent::GameEventType> conditionReports[] = {
    {BoxerInfo::BoxerEvent::ClinchUnready, GameEvent::ClinchUnready},
    {BoxerInfo::BoxerEvent::HealthLow, GameEvent::PlayerHealthLow},
    {BoxerInfo::BoxerEvent::HealthNormal, GameEvent::PlayerHealthNormal},
    {BoxerInfo::BoxerEvent::StaminaLow, GameEvent::PlayerStaminaLow},
    {BoxerInfo::BoxerEvent::StaminaNormal, GameEvent::PlayerStaminaNormal},
};

/// While a tap game runs, every key is a tap (`TapGame`) and none is a control: drumming on F must not give a clinch
/// up.
bool IsTapGameOn() {
    const Ref<BoxerClinch> clinch = BoxerClinch::Existing();
    const Ref<BoxerRecover> recover = BoxerRecover::Existing();
    return (clinch && clinch->started) || (recover && recover->started);
}

/// The bout's keys act only while it is under way. Before the bell, in a pause, a count or a rest and once it is over
/// there is nothing for them to do, and an end of a clinch posted then brings the fight's buttons back in place of the
/// panel that the player goes on from.
bool AreKeysOn() {
    return KorvanGameInfo::GetInstance().gameState == GameState::Playing && !IsTapGameOn();
}

} // namespace

void InputBoxerController::OnStart() {
    BoxerController::OnStart();
    EventManager::GetInstance().Register<GameEvent>({this, &InputBoxerController::OnGameEvent});
    Owner().GetOrAddComponent<TapRecognizer>()->tapped.Add({this, &InputBoxerController::OnTap});
    Owner().GetOrAddComponent<SwipeRecognizer>()->swiped.Add({this, &InputBoxerController::OnSwipe});
    Owner().GetOrAddComponent<FingerDownRecognizer>()->fingerDown.Add({this, &InputBoxerController::OnFingerDown});
}

void InputBoxerController::OnTap(const Gesture& tap) {
    if (const std::optional<Strategy> jab = PunchGestures::OfTap(tap)) PunchHighOrLow(*jab);
}

void InputBoxerController::OnSwipe(const SwipeGesture& swipe) {
    const std::optional<Strategy> punch = PunchGestures::OfSwipe(swipe);
    if (!punch) return;
    BoxerUtils::IsOneOf(*punch, attack_hook_left, attack_hook_right) ? PunchHighOrLow(*punch) : DoStrategy(*punch);
}

void InputBoxerController::PunchHighOrLow(Strategy highPunch) {
    DoStrategy(Random::Value() > downProp ? highPunch : BoxerUtils::Low(highPunch));
}

/// The keys of the controls' table, and the developer's where they are switched on; one acts in a frame.
void InputBoxerController::OnUpdate() {
    using Input::KeyWentUp;
    if (!AreKeysOn()) return;
    if (Dev::keys) {
        if (KeyWentUp("W") && isEnable) return GameEvent::Post(GameEvent::PlayerClinch);
        if (KeyWentUp("R")) return GameEvent::Post(GameEvent::ClinchSuccess);
        if (KeyWentUp("F")) return GameEvent::Post(GameEvent::ClinchFailed);
    }
    if (KeyWentUp("S")) return GameEvent::Post(GameEvent::PlayerBlock);
    if (KeyWentUp("A")) return PunchHighOrLow(attack_jab_left);
    if (KeyWentUp("D")) return PunchHighOrLow(attack_jab_right);
    if (KeyWentUp("Space")) return idle();
    if (KeyWentUp("Q")) return DoStrategy(attack_uppercut_left);
    if (KeyWentUp("E")) return DoStrategy(attack_uppercut_right);
    if (KeyWentUp("Z")) return PunchHighOrLow(attack_hook_left);
    if (KeyWentUp("C")) return PunchHighOrLow(attack_hook_right);
    if (KeyWentUp("Left")) return DodgeLeft();
    if (KeyWentUp("Right")) return DodgeRight();
}

void InputBoxerController::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::PlayerClinch: return Clinch();
    case GameEvent::PlayerBlock: return Block();
    case GameEvent::PlayerDodgeLeft: return DodgeLeft();
    case GameEvent::PlayerDodgeRight: return DodgeRight();
    case GameEvent::Playeridle: return idle();
    default: return;
    }
}

void InputBoxerController::DoStrategy(Ref<BoxerController> target, Strategy code) {
    BoxerController::DoStrategy(target, code);
    if (BoxerUtils::IsBlockBroken(code)) GameEvent::Post(GameEvent::PlayerBlockBroken);
    if (!BoxerUtils::IsBlock(code)) GameEvent::Post(GameEvent::PlayerNotBlock);
    if (!BoxerUtils::IsDodge(code)) GameEvent::Post(GameEvent::TimeNormal);
}

void InputBoxerController::OnBoxerEvent(BoxerInfo::BoxerEvent event) {
    BoxerController::OnBoxerEvent(event);
    if (event == BoxerInfo::BoxerEvent::ClinchReady && !std::exchange(ready, true))
        GameEvent::Post(GameEvent::ClinchReady);
    if (event == BoxerInfo::BoxerEvent::ClinchUnready) ready = false;
    for (const auto& [condition, report] : conditionReports) {
        if (event == condition) GameEvent::Post(report);
    }
}

void InputBoxerController::SetDoNextStrategy(bool value) {
    doNextStrategy = value;
    GameEvent::Post(GameEvent::TimeNormal);
}

void InputBoxerController::DodgeLeft() {
    BoxerController::DodgeLeft();
    CheckBulletTime();
}

void InputBoxerController::DodgeRight() {
    BoxerController::DodgeRight();
    CheckBulletTime();
}

void InputBoxerController::CheckBulletTime() {
    if (!IsPunchComing(bulletTimeWindow)) return;
    GameEvent::Post(GameEvent::TimeSlow);
    // A counter-punch may now be queued behind the dodge. The setter would end the slow motion.
    doNextStrategy = true;
}

} // namespace Zembra::Korvan
