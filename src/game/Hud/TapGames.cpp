/*
 * Turns fast tapping into the outcome of a clinch or a knock-down. Game events open a meter,
 * touches and key presses raise it while it loses score over time, and its callbacks close the
 * pop-up and post the outcome as another game event. After a knock-down a count runs beside the
 * meter, and whichever finishes first settles the matter; in a lesson the count merely starts
 * again.
 */
#include "game/Hud/TapGames.h"

#include "framework/Async/Handler.h"
#include "framework/CS/DelegateHelper.h"
#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "framework/UI/UISwitcher.h"
#include "game/Boxer/BoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Data/GlobalHelper.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/GameManager.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"
#include "host/ui/HitArea.h"

#include <cmath>

namespace Zembra::Korvan {
namespace {

const Registered<UITapClinch, UITapRecover> registered;

constexpr const char* fingerHints[] = {"finger01", "finger001", "finger02/inv_finger02", "tapframe/inv_finger02"};

// The share of the remaining gap that a bar closes per second: at 5 and a frame of 0.02 s, a tenth
// of the gap each frame.
constexpr float barFollowPerSecond = 5;
/// Easing never reaches 0, and only at 0 does a boxer lie flat.
constexpr float emptyBar = 0.005f;
constexpr float quickGetUpSeconds = 7;
constexpr float computerGetUpScale = 2;   ///< The `recoverScale` from which the computer's boxer gets up,
constexpr float computerGetUpSeconds = 4; ///< and when.

/// What is left of a tap's gain on the `count`th occasion. Before the first it is more than the whole: a player who
/// has never clinched himself out-taps the clinch that his opponent starts.
float Worn(float decay, int count) {
    // With a decay of 0.8, the first occasion gives 1, the third 0.64, and a count of 0 gives
    // 1.25.
    return std::pow(decay, static_cast<float>(count - 1));
}

float ClinchGain() {
    using namespace GlobalHelper;
    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    const BoxerInfo& first = *gameInfo.player1BoxerController->boxerInfo;
    const BoxerInfo& second = *gameInfo.player2BoxerController->boxerInfo;
    // Strength counts as a ratio: a first boxer of power 60 against one of 50 gains 1.2 times the
    // base per tap. Only the first boxer's count wears it down.
    return ClinchIncPerTap * first.Power() / second.Power() * Worn(ClinchDecay, first.clinchCount);
}

} // namespace

void TapGame::OnCreate() {
    UISwitcher::GetInstance().HidePopup(popup);
    EventManager::GetInstance().Register<GameEvent>({this, &TapGame::OnGameEvent});
    Owner().GetOrAddComponent<TapRecognizer>()->tapped.Add({this, &TapGame::OnTap});
}

void TapGame::OnStart() {
    quickTap->Init();
    // Cleared before the game's own handlers go on, since a handler left from before would report
    // one full meter twice.
    DelegateHelper::RemoveEvent(quickTap, &QuickTap::onFullScore);
    DelegateHelper::RemoveEvent(quickTap, &QuickTap::onEmptyScore);
    quickTap->onFullScore.Add({this, &TapGame::OnFullScore});
    quickTap->onEmptyScore.Add({this, &TapGame::OnEmptyScore});
}

void TapGame::OnTap(const Gesture&) {
    CountTap();
}

void TapGame::CountTap() {
    if (Time::Scale() != 0) quickTap->OnTap();
}

void TapGame::OnUpdate() {
    for (int press = Input::KeyPresses(); press > 0; --press) CountTap();
}

void TapGame::StartMeter(float initScore, float lossPerSecond, float gainPerTap) {
    quickTap->initScore = initScore;
    quickTap->decreaseTimeStep = 1;
    quickTap->decreaseScoreStep = lossPerSecond;
    quickTap->increaseScoreStep = gainPerTap;
    // A score left at either end by the last game would decide this one at once.
    quickTap->currentScore = initScore;

    UISwitcher::GetInstance().ShowPopup(popup);
    if (Prefs::GetInt(PrefKeys::TapFight) == 0) {
        // Must follow `ShowPopup`: a hidden object cannot be found by name.
        const Ref<SceneObject> panel = SceneObject::Find(popup);
        for (const char* path : fingerHints) panel->FindChild(path)->GetComponent<Sprite>()->color = Colors::white;
    }
    quickTap->StartTap();
}

void TapGame::StopMeter() {
    quickTap->StopTap();
    UISwitcher::GetInstance().HidePopup(popup);
}

void UITapClinch::Describe(Fields& fields) {
    TapGame::Describe(fields);
    fields("clinchButton", clinchButton)("clinchProgress", clinchProgress);
}

void UITapClinch::OnCreate() {
    TapGame::OnCreate();
    ClinchUnready();
}

// Either boxer's clinch opens the same meter. `ClinchRestart` and `StopTap` close it without
// posting a result.
void UITapClinch::OnGameEvent(const GameEvent& event) {
    switch (event.eventType) {
    case GameEvent::ClinchRestart:
    case GameEvent::StopTap: return StopTap();
    case GameEvent::ClinchReady: return ClinchReady();
    case GameEvent::ClinchUnready: return ClinchUnready();
    case GameEvent::PlayerClinch:
    case GameEvent::OppentClinch: return StartTap();
    default: return;
    }
}

void UITapClinch::ShowKey(SceneObject& key, bool shown) {
    key.SetActiveRecursively(shown);
    key.GetComponent<Sprite>()->SetEnabled(shown);
    key.GetComponent<HitArea>()->SetEnabled(shown);
}

void UITapClinch::ClinchReady() {
    if (!startclinch) return;
    ShowKey(*clinchButton, true);
    startclinch = false;
}

void UITapClinch::ClinchUnready() {
    ShowKey(*clinchButton, false);
    startclinch = true;
}

void UITapClinch::StartTap() {
    StartMeter(GlobalHelper::ClinchBarDefault, GlobalHelper::ClinchDecPerSec, ClinchGain());
    startTime = Time::Now();
    GameEvent::Post(GameEvent::TimeNormal);
}

void UITapClinch::OnUpdate() {
    using namespace GlobalHelper;
    TapGame::OnUpdate();
    if (!quickTap->isRunning) return;
    clinchProgress->fillAmount = quickTap->Progress();
    const auto seconds = static_cast<float>(Time::Now() - startTime);
    // The loss is multiplied by `ClinchDecPlus` for each `ClinchTimeStep` that has passed,
    // smoothly in between: with 1.2 and 2 s, it is 1.44 times the starting loss after 4 s.
    quickTap->decreaseScoreStep = ClinchDecPerSec * std::pow(ClinchDecPlus, seconds / ClinchTimeStep);
    // The boxer counts this clinch on the same event that starts the game, and may hear it later.
    quickTap->increaseScoreStep = ClinchGain();
}

void UITapClinch::OnFullScore() {
    // The meter closes before the post. If a listener opened a new game from within the post, a
    // later `StopTap` would close that one.
    StopTap();
    GameEvent::Post(GameEvent::ClinchSuccess);
}

void UITapClinch::OnEmptyScore() {
    StopTap();
    GameEvent::Post(GameEvent::ClinchFailed);
}

void UITapRecover::Describe(Fields& fields) {
    TapGame::Describe(fields);
    fields("recoverProgress", recoverProgress)("recoverTime", recoverTime);
}

void UITapRecover::OnCreate() {
    TapGame::OnCreate();
    recoverTimer = &Timer::GetInstance("_TimerRecover");
    DelegateHelper::RemoveEvent(recoverTimer, &Timer::onTimeUp);
    recoverTimer->onTimeUp.Add({this, &UITapRecover::OnTimeUp});
}

void UITapRecover::OnGameEvent(const GameEvent& event) {
    if (event.eventType == GameEvent::GameTimeUp) {
        // The bout's clock overrides the count: no result is posted for the fallen boxer, and a
        // get-up still waiting in `Handler` finds the timer stopped.
        recoverTimer->Stop();
        StopTap();
    } else if (event.eventType == GameEvent::RecoverStart) {
        StartCount(event.playerIndex);
    }
}

void UITapRecover::StartCount(int fallenSide) {
    recoverIndex = fallenSide;
    if (fallenSide == KorvanGameInfo::GetInstance().playerIndex) {
        StartTap(0);
    } else {
        CountOverComputerBoxer();
    }
    recoverTimer->StartTimer(GameManager::TIME_RECOVER);
}

void UITapRecover::CountOverComputerBoxer() {
    // The panel alone: of all that it holds, only the count shows.
    SceneObject::Find(R::SceneObject::UIRoot2D)->FindChild("Camera/Anchor/tappanel01")->SetActive(true);
    UISwitcher::GetInstance().ShowPopup("ui_recover_time");

    const float recoverScale = KorvanGameInfo::GetInstance().player2BoxerController->recoverScale;
    Dev::Log::D("AI被击倒站起判断");
    Dev::Log::D(recoverScale);
    // Decided once, as he falls: 2 gets him up, 1.9 does not. In that case no get-up is scheduled,
    // and the count runs out into `OnTimeUp`.
    isComputerRising = recoverScale >= computerGetUpScale;
    if (!isComputerRising) return;

    const auto getUp = [this] {
        // The count may have been stopped during the delay. If it still runs, he takes the path of
        // a full meter; about 4 s is within `quickGetUpSeconds`, so outside a lesson
        // `RecoverSuccessBefore3` goes out.
        if (recoverTimer->isRunning) OnFullScore();
    };
    Handler::GetInstance().HandleDelay({this, getUp}, computerGetUpSeconds);
}

void UITapRecover::StartTap(float initScore) {
    using namespace GlobalHelper;
    const BoxerController& first = *KorvanGameInfo::GetInstance().player1BoxerController;
    // A base of 10 and a decay of 0.8 give 6.4 per tap at the third knock-down, or 12.8 with the
    // skill.
    const float gain = KDRecoverIncPerTap * Worn(KDRecoverDecay, first.boxerInfo->knockDownCount);
    StartMeter(initScore, KDRecoverDecPerSec, first.HasSkill("Skill_10") ? 2 * gain : gain);
}

void UITapRecover::StopTap() {
    StopMeter();
    // The next boxer to fall follows this meter too, and must start from the canvas.
    quickTap->currentScore = 0;
    isComputerRising = false;
    UISwitcher::GetInstance().HidePopup("ui_recover_time");
    recoverTime->text.clear();
}

void UITapRecover::OnUpdate() {
    TapGame::OnUpdate();
    const float share = barFollowPerSecond * Time::Delta();
    // Runs without a meter too, so after `StopTap` the bar slides back to empty rather than
    // jumping.
    recoverProgress->fillAmount = Lerp(recoverProgress->fillAmount, quickTap->Progress(), share);
    if (const Ref<BoxerRecover> boxerRecover = BoxerRecover::Existing()) {
        // The computer's boxer has no meter: he rises with the count, and does not spring up from the canvas.
        const float goal = isComputerRising ? recoverTimer->totalTime / computerGetUpSeconds : quickTap->Progress();
        // Both must be near 0. Judged by progress alone, a boxer starting to rise would be put
        // back: a goal of 0.05 and a share of 0.08 move him to 0.004, below `emptyBar`.
        const bool isSpent = std::max(boxerRecover->progress, goal) < emptyBar;
        boxerRecover->progress = isSpent ? 0 : Lerp(boxerRecover->progress, goal, share);
    }

    const int time = static_cast<int>(recoverTimer->totalTime);
    // The cast drops the fraction, so 3.7 is still 3. The check against `last` keeps the sound
    // from starting again on every frame of the same second.
    if (time <= 0 || time == last) return;
    last = time;
    recoverTime->text = std::to_string(time);
    SoundManager::GetInstance().PlayEffect("fx_number_" + recoverTime->text);
}

void UITapRecover::OnFullScore() {
    // Read before the timer stops, so that it does not depend on what `Stop` leaves in
    // `totalTime`. Exactly 7 still counts as quick.
    const bool isQuick = recoverTimer->totalTime <= quickGetUpSeconds;
    StopTap();
    recoverTimer->Stop();
    if (recoveGuide) return GameEvent::Post(GameEvent::RecoverGuideSuccess, recoverIndex);
    GameEvent::Post(isQuick ? GameEvent::RecoverSuccessBefore3 : GameEvent::RecoverSuccess, recoverIndex);
}

void UITapRecover::OnTimeUp() {
    if (recoveGuide) {
        // Progress is a share of the full score, so 0.4 of a `dstScore` of 50 restarts the meter
        // at 20: the player keeps what he has tapped while the count begins anew.
        StartTap(quickTap->Progress() * quickTap->dstScore);
        recoverTimer->StartTimer(GameManager::TIME_RECOVER);
    } else {
        StopTap();
        GameEvent::Post(GameEvent::RecoverFailed, recoverIndex);
    }
}

} // namespace Zembra::Korvan
