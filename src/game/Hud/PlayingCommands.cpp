/*
 * Carries out the commands that switch the panels, titles, rage fires and camera effects of a
 * bout. Panels and pop-ups go through `uiSwitcher` and other objects mostly through `goPool`,
 * while a scene lookup serves those that may be absent. The variants of `PlayingFight` share
 * `ShowPanel`, which clears the titles before a variant adds its own. Rage fires are tied together
 * by name alone: `TurnOn` gives the name, and later commands search for it. Effects with a fixed
 * length leave their end to a delayed step.
 */
#include "game/Hud/PlayingCommands.h"

#include "framework/Async/Handler.h"
#include "framework/Cameras/CameraShake.h"
#include "framework/Devs/Dev.h"
#include "framework/Particles/ParticleManager.h"
#include "game/Camera/CameraPlacers.h"
#include "game/Game/RagePunchController.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/BoutHints.h"
#include "game/UI/Widgets/Tweeners.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/render/Camera.h"
#include "host/time/Time.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan {
namespace {

constexpr int lastTitledRound = 12;
constexpr float flameSeconds = 60;
constexpr float rageLabelSeconds = 2;
constexpr float blurSeconds = 1;
constexpr int blurIterations = 3;
constexpr float hitShake = 3;
// Shorter in x and z than the fighting offset, so the camera stands nearer while the player
// blocks. `PlayerNotBlock` sets the other one again.
constexpr Vec3 blockingCameraOffset{0.8f, 0.2f, -0.6f};
constexpr Vec3 fightingCameraOffset{1.1f, 0.2f, -1};
constexpr float blackFadeSeconds = 0.3f;
constexpr float bloodFadeSeconds = 0.2f;
constexpr float bloodPeakAlpha = 0.5f;

void Deactivate(const char* name) {
    if (const Ref<SceneObject> object = SceneObject::Find(name)) object->SetActive(false);
}

// Meant for a single digit: 7 gives "03_07", while 12 would give "03_012". Callers split the
// number first.
std::string DigitSprite(int digit) {
    return "03_0" + std::to_string(digit);
}

} // namespace

void EnablePauseButton(bool enabled) {
    if (const Ref<SceneObject> button = SceneObject::Find(R::SceneObject::pause01)) {
        button->GetComponent<HitArea>()->SetEnabled(enabled);
    }
}

void PlayingCommand::HidePopups(std::initializer_list<const char*> names) const {
    for (const char* name : names) uiSwitcher->HidePopup(name);
}

void PlayingCommand::SetPooledActive(const char* name, bool active) const {
    if (const Ref<SceneObject> object = goPool->Find(name)) object->SetActiveRecursively(active);
}

void PlayingFight::Run() {
    if (show) {
        ShowPanel();
        EnablePauseButton(true);
    } else {
        uiSwitcher->Show("");
        HidePopups({"fight_title", "ko_title", R::SceneObject::rage_punch, "showgirlpanel"});
    }
}

void PlayingFight::ShowPanel() const {
    uiSwitcher->Show(R::SceneObject::fightpanel);
    HidePopups(
        {"youwin_title", "youlose_title", "fight_title", "ko_title", "showgirlpanel", R::SceneObject::rage_punch});

    // The fire burns out after a minute, but the key stays for as long as the rage does.
    const auto rage = goPool->Find(R::SceneObject::_Game)->GetComponent<RagePunchController>();
    // Either of two things keeps the key: the rage itself, or a fire of that side that is still
    // found in the scene. The flame object is switched off in both cases.
    const auto tidy = [this](const RageWidgets& side, bool rageOn) {
        if (!rageOn && !SceneObject::Find(side.effect)) uiSwitcher->HidePopup(side.key);
        SetPooledActive(side.flame, false);
    };
    // Without a controller the rage counts as off on both sides, and only a burning fire can then
    // keep a key.
    tidy(player1RageWidgets, rage && rage->player1RageOn);
    tidy(player2RageWidgets, rage && rage->player2RageOn);
}

void PlayingFight::HideRageKeys() const {
    HidePopups({player1RageWidgets.key, player2RageWidgets.key});
}

void PlayingFightTu::Run() {
    ShowPanel();
    // Has to follow `ShowPanel`, which leaves the key of a running rage in place.
    HideRageKeys();
    EnablePauseButton(false);
}

void PlayingFightFail::Run() {
    if (!show) return PlayingFight::Run();

    ShowPanel();
    HideRageKeys();
    for (const char* name :
         {R::SceneObject::dodge01, "dodge02", "block", R::SceneObject::fightpanel01, "fightpanel02", "fightpanel03"}) {
        Deactivate(name);
    }
    // Switched off by name and not through `stopblood`, which would also allow the overlays to
    // start again.
    for (const char* name : blood::overlays) Deactivate(name);
    // Comes last because `ShowPanel` hides this very title.
    uiSwitcher->ShowPopup("ko_title");
}

void PlayingPause::Run() {
    uiSwitcher->Show(R::SceneObject::pausedpanel);
    Time::SetScale(0);
}

void PlayingScoreBoard::Run() {
    const RoundStats::RoundResult result = RoundManager::GetInstance().finalResult;
    uiSwitcher->Show("scoreboardpanel");
    HostLog::Write(EnumName(result));
    // `PLAYER1_KO` alone keeps "youwin_title"; with any other result that title is the one hidden.
    uiSwitcher->HidePopup(result == RoundStats::RoundResult::PLAYER1_KO ? "youlose_title" : "youwin_title");
}

void PlayingRoundTitleShow::Run() {
    int round = RoundManager::GetInstance().CurrentRound() + 1;
    // A number outside 1 to 12 falls back to 1. The index -1 of a reset gives 0 and is titled as
    // round 1, and the limit also keeps both digits within one figure.
    if (round < 1 || round > lastTitledRound) round = 1;

    for (const char* name : {"showgirlpanel", "round_title", "round_num0_title", "round_num1_title"}) {
        uiSwitcher->ShowPopup(name);
    }
    // Round 12 splits into 12 / 10 = 1 and 12 % 10 = 2, which gives the sprites "03_01" and
    // "03_02".
    goPool->FindComponent<Sprite>("round_num0_title")->SetSpriteName(DigitSprite(round / 10));
    goPool->FindComponent<Sprite>("round_num1_title")->SetSpriteName(DigitSprite(round % 10));
    // The loop above has shown both digits, so the leading zero of rounds 1 to 9 must be taken
    // away again.
    if (round < 10) uiSwitcher->HidePopup("round_num0_title");
}

void PlayingRoundTitleHide::Run() {
    goPool->FindComponent<Sprite>(R::SceneObject::blackshow)->color.a = 0;
    HidePopups({"showgirlpanel", "round_title", "round_num0_title", "round_num1_title"});
}

void RageWidgets::HideEffect(Ref<SceneObject>& keeper) const {
    const Ref<SceneObject> fire = SceneObject::Find(effect);
    if (!fire) return;
    // The caller needs this reference to show the fire again. It is written only when a fire was
    // found, so an earlier one is not lost.
    keeper = fire;
    fire->SetActive(false);
}

void RageWidgets::DestroyEffect() const {
    if (const Ref<SceneObject> fire = SceneObject::Find(effect)) fire->Destroy();
}

void PlayingRage::TurnOn(const RageWidgets& side) const {
    uiSwitcher->HidePopup(side.gauge);
    uiSwitcher->ShowPopup(side.key);
    SetPooledActive(side.flame, true);
    // The flame object marks the place where the fire is to burn.
    const Vec3 place = goPool->Find(side.flame)->Position();
    if (const Ref<SceneObject> fire = ParticleManager::GetInstance().Play("Particles/fx_haun", place, flameSeconds)) {
        fire->SetName(side.effect);
    }
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_rage_full);
}

void PlayingRage::TurnOff(const RageWidgets& side) const {
    side.DestroyEffect();
    uiSwitcher->ShowPopup(side.gauge);
    uiSwitcher->HidePopup(side.key);
    SetPooledActive(side.flame, false);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_rage_punch);
}

void PlayingRageLabel::Run() {
    // The delayed step captures the switcher and not the command, so it does not depend on how
    // long the command lives. The switcher is also the step's owner.
    UISwitcher& switcher = *uiSwitcher;
    switcher.ShowPopup(R::SceneObject::rage_punch);
    Handler::GetInstance().HandleDelay({&switcher, [&switcher] { switcher.HidePopup(R::SceneObject::rage_punch); }},
                                       rageLabelSeconds);
}

void PlayerBeingAttacked::Run() {
    const Ref<BlurEffect> blur = goPool->FindComponent<BlurEffect>(R::SceneObject::playing_camera);
    blur->SetEnabled(true);

    const Ref<TweenBlurEffect> tween = goPool->FindComponent<TweenBlurEffect>(R::SceneObject::playing_camera);
    tween->style = Tweener::Style::Once;
    // The delay at the end uses the same length, so the effect is switched off just as its
    // iterations have gone from 3 to 0 and its spread from 1 to 0.
    tween->duration = blurSeconds;
    tween->fromIterations = blurIterations;
    tween->toIterations = 0;
    tween->fromBlurSpread = 1;
    tween->toBlurSpread = 0;
    tween->Play();

    const auto clear = [blur, tween] {
        blur->SetEnabled(false);
        tween->SetEnabled(false);
    };
    Handler::GetInstance().HandleDelay({blur.Get(), clear}, blurSeconds);
}

void BeingAttacked::Run() {
    // Set and not added, so hits in quick succession do not build up beyond this strength.
    goPool->FindComponent<CameraShake>(R::SceneObject::playing_camera)->shake = hitShake;
}

void PlayerBlock::Run() {
    Dev::Log::D("PlayerBlock");
    goPool->FindComponent<Tracer>(R::SceneObject::playing_camera_holder)->positionOffset = blockingCameraOffset;
}

void PlayerNotBlock::Run() {
    goPool->FindComponent<Tracer>(R::SceneObject::playing_camera_holder)->positionOffset = fightingCameraOffset;
}

void OverlayFade::Fade(const char* overlay, float peakAlpha, float seconds) const {
    const Ref<AlphaTweener> tweener = goPool->FindComponent<AlphaTweener>(overlay);
    tweener->style = Tweener::Style::Once;
    tweener->from = fadeIn ? 0 : peakAlpha;
    tweener->to = fadeIn ? peakAlpha : 0;
    tweener->duration = seconds;
    SetPooledActive(overlay, true);
    tweener->Play();
}

void BlackFadeIn::Run() {
    Fade(R::SceneObject::black, 1, blackFadeSeconds);
}

void BloodFadeIn::Run() {
    Fade("blood", bloodPeakAlpha, bloodFadeSeconds);
}

} // namespace Zembra::Korvan
