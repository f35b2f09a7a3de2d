/*
 * Explains the bout's gauges, lets the player throw one rage punch and then loads the boxing
 * scene. `Explain` is the common opening: it starts the guard and the tap listener, puts up the
 * card and brings the fight panel with its gauges reset, after which each step aims the highlight
 * at its own gauge. In `Rage` a tap sets off the opponent's low hook. In `Punch` a click on the
 * rage key starts both a slow-motion routine and the delayed end of the step.
 */
#include "game/Tutorials/GaugeSteps.h"

#include "framework/Events/Commander.h"
#include "framework/Particles/ParticleManager.h"
#include "framework/Scenes/SceneManager.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Animation/BoxerTrailController.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/BoutAdapters.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/time/Time.h"
#include "host/ui/Sprite.h"
#include "host/ui/Widget.h"

namespace Zembra::Korvan::Tutorials {
namespace {

using enum Strategy;

constexpr Vec3 playerPlace{-0.32f, 1.08f, -0.52f}, opponentPlace{0.55f, 1.08f, 0.28f};
constexpr float playerHeading = 57;

/// In shares of the screen.
constexpr float barsX = 0.25f, healthY = 0.96f, staminaY = 0.9f;
constexpr Vec2 barSize{0.25f, 0.05f};
constexpr Vec2 fingerOnRageKey{0.09f, 0.82f};
/// Above the fight panel, whose gauge it frames.
constexpr int highlightOverHud = 30000;

constexpr const char* rageGauge = "bg04";
constexpr const char* rageKey = "ragefire_tutor";
constexpr const char* rageKeyHint = "ragekey_hint";

constexpr float lowHookSeconds = 1;
constexpr float slowMotion = 0.3f;
/// Game seconds from the click on the rage key.
constexpr float impactSeconds = 0.45f, leaveSeconds = 3;
/// The lesson's rage punch looks like a bout's: the fists burn until a while after it lands, where it bursts.
constexpr const char* rageBurst = "Particles/fx_rage_hit";
constexpr float burstSeconds = 0.7f, burningAfterImpact = 1;

} // namespace

void GaugeStep::Explain(const char* text) {
    // While the guard holds, a step can ignore taps by asking `IsGuarded`, as `Rage` does.
    StartGuard();
    ListenForTaps();
    Teach(text, {}, Texts::CONTINUE, cardInMiddle);
    // The shade and the highlight must follow `Teach`, which hides them both.
    uiSwitcher->ShowPopup(rightHalf.shade);
    uiSwitcher->ShowPopup(highlight);

    Commander::GetInstance().Execute<PlayingFightTu>();
    const Ref<PlayingPanelAdapter> gauges = goPool->FindComponent<PlayingPanelAdapter>(UIUtils::UI);
    gauges->player1Info->Reset();
    gauges->player2Info->Reset();
}

void GaugeStep::PlaceFingersOnRageKey(bool shown) const {
    // The blinker has a child with the same name as the finger. Both go to the same spot, so that
    // the pulse stays with the fingertip.
    const Ref<SceneObject> ring = goPool->Find(blinker)->FindChild(rightFinger);
    for (const Ref<SceneObject>& finger : {goPool->Find(rightFinger), ring}) {
        finger->GetComponent<Anchor>()->relativeOffset = fingerOnRageKey;
        // Hides the picture only. The object is active either way, so `Rage` can have the finger
        // in place unseen.
        finger->GetComponent<Sprite>()->SetEnabled(shown);
        finger->SetActive(true);
    }
    SetActive({blinker}, true);
}

void GaugeStep::ExplainBar(const char* text, float height) {
    Explain(text);
    // The two bars share their column and size and differ in height: 0.96 for health and 0.9 for
    // stamina.
    JumpHighlight({barsX, height}, barSize);
    if (const Ref<SceneObject> key = SceneObject::Find("clinch")) key->SetActiveRecursively(false);
}

void HpSt::OnTutorialStart() {
    // The other gauge steps do not place the boxers, and so take them as they stand.
    PlaceBoxers(playerPlace, opponentPlace, playerHeading);
    ExplainBar(Texts::HP_ST, healthY);
}

void StaSt::OnTutorialStart() {
    ExplainBar(Texts::STA_ST, staminaY);
}

void Rage::OnTutorialStart() {
    Explain(Texts::RAGE);
    goPool->FindComponent<Panel>(highlight)->depth = highlightOverHud;
    AimHighlight(rageGauge, 0);
    PlaceFingersOnRageKey(false);
}

void Rage::OnTap(const Gesture&) {
    if (IsGuarded()) return;
    // The step lasts one more second while the card goes at once, so that the hook can be seen.
    EndTutorialDelay(lowHookSeconds);
    ShowCard(false);
    Opponent().DoStrategy(attack_hook_left_down);
}

void Punch::OnTutorialStart() {
    // Called with no text for the rest of what it sets up; the card it shows is hidden again right
    // away.
    Explain("");
    ShowCard(false);
    AimHighlight(rageGauge, 0);

    PlaceFingersOnRageKey(true);
    SetActive({rageKey}, true);
    // Comes after the key is shown, because `KeyOf` cannot find a button that is away.
    NameKeys({KeyOf(rageKey)}, rageKeyHint);
    Blink(true);
    ListenForClicks(rageKey);
}

void Punch::OnClick() {
    HostLog::Write(rageKey);
    // The hints go with the key: there is nothing left to press.
    SetActive({rageKey, rightHalf.shade, rightFinger, highlight}, false);
    Blink(false);
    SetActive({R::SceneObject::rage_punch}, true);

    BoxerAnimationHelper::StopAction(Player().Owner());
    Player().DoStrategy(attack_hook_left);
    SetFistsBurning(true);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_rage_punch);
    StartRoutine(FellOpponent());
    EndTutorialDelay(leaveSeconds);
}

// Waits in game seconds. The 0.45 before the impact take 1.5 real seconds at a scale of 0.3; then
// time runs normally and the fists burn for 1 more. That makes 1.45 of the 3 seconds that the step
// has left, so the routine is through before the scene changes.
Routine Punch::FellOpponent() {
    Time::SetScale(slowMotion);
    co_await Wait(impactSeconds);
    Opponent().DoStrategy(knockdown_right);
    Time::SetScale(1);
    // Only after the order to fall has been given; `OnEnd` enables the boxer again.
    Opponent().SetIsEnable(false);
    // Without a head to place it at, the burst is left out and the routine goes on.
    if (const Ref<SceneObject> head = Opponent().Owner().FindChild(BoxerUtils::Head)) {
        ParticleManager::GetInstance().Play(rageBurst, head->Position(), burstSeconds);
    }
    co_await Wait(burningAfterImpact);
    SetFistsBurning(false);
}

void Punch::SetFistsBurning(bool isOn) {
    // A boxer without a trail controller simply does not burn.
    if (const Ref<BoxerTrailController> fists = Player().GetComponent<BoxerTrailController>()) fists->Ignite(isOn);
}

void Punch::OnEnd() {
    // First, and in the frame that stores this step's done flag: that alone would leave a tutorial with no steps.
    Prefs::SetInt(PrefKeys::newtutorialPlaying, 1);
    KorvanPref::GetInstance().tutorialPlaying = true;

    StopHighlight();
    Opponent().SetIsEnable(true);
    uiSwitcher->HidePopup(panel);
    // Last, since it leaves the scene whose objects the lines above still use.
    SceneManager::GetInstance().LoadLevelAsync(R::Scene::KorvanLoading, R::Scene::KorvanBoxer, *goPool);
}

} // namespace Zembra::Korvan::Tutorials
