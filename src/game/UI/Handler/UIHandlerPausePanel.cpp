/*
 * Opens the pause panel and carries out the player's way out of it. The pause button hides the
 * rage fires, shows the panel and brings up the ad banner; continue, replay and back all pass
 * through `EndPause`, which takes the banner down and starts time again. The time scale is shared
 * state: besides stopping the game, it tells which gym exercise is paused, so it must keep its
 * value until the way out has run.
 */
#include "game/UI/Handler/UIHandlerPausePanel.h"

#include "framework/Async/Handler.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Commands/PopupCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/GameManager.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Platform/Platform.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerPausePanel, UIHandlerClinch> registered;

constexpr const char* panelName = R::SceneObject::pausedpanel;
constexpr float rageKeyDelay = 0.5f;

bool IsGymPaused() {
    // The comparison is exact, so a gym exercise must be stopped with one of these very constants.
    // A scale of 0, as in a paused bout, gives false.
    const float scale = Time::Scale();
    return scale == GymPauseScale::sandbag || scale == GymPauseScale::reflexBag || scale == GymPauseScale::squat;
}

/// The key follows the fire, unless the rage is spent meanwhile.
void RestoreFlame(const Ref<SceneObject>& fire, const RageWidgets& side) {
    if (!fire) return;
    fire->SetActive(true);
    // `side` is captured by value because the lambda runs half a second later, when the reference
    // parameter is gone.
    const auto showKey = [side] {
        SceneObjectPool& pool = SceneObjectPool::GetInstance();
        pool.Find(side.key)->SetActive(true);
        pool.Find(side.gauge)->SetActive(false);
    };
    Handler::GetInstance().HandleDelay({fire.Get(), showKey}, rageKeyDelay);
}

void RestoreGymPanel() {
    const Ref<SceneObject> panel =
        SceneObject::Find(R::SceneObject::UIRoot2D)->FindChild("Camera/Anchor/deepsquat1panel");
    // This also switches on the verdict signs and the time-up sign, so they have to be hidden
    // after it, not before.
    panel->SetActiveRecursively(true);
    for (const char* name : {"good", "miss", "notgood", "perfect", R::SceneObject::timeup}) {
        panel->FindChild(name)->SetActiveRecursively(false);
    }
    // `deeppanel03` stays visible for the squat alone. The test relies on the paused scale still
    // being set.
    if (Time::Scale() != GymPauseScale::squat) {
        panel->FindChild(R::SceneObject::deeppanel03)->SetActiveRecursively(false);
    }
}

void ToggleMusic() {
    HostLog::Write("<color=#cccfff> music更改</color>");
    // The preference is changed directly here, with no toggle widget involved; the options panel
    // picks the value up when it is next shown.
    KorvanPref& pref = KorvanPref::GetInstance();
    if (pref.musicOn) {
        HostLog::Write("stop music !! ");
        SoundManager::GetInstance().StopAllMusic();
        pref.musicOn = false;
    } else {
        pref.musicOn = true;
        SoundManager::GetInstance().PlayMusic(R::Sound::m_startmenu);
    }
}

void ToggleSound() {
    KorvanPref& pref = KorvanPref::GetInstance();
    if (pref.soundOn) {
        HostLog::Write("stop sound ！！ ");
        SoundManager::GetInstance().StopAllEffect();
    }
    pref.soundOn = !pref.soundOn;
}

} // namespace

void UIHandlerPausePanel::OnCreate() {
    UIHandler::OnCreate();
    if (helpButton) helpButton->clicked.Add({this, &UIHandlerPausePanel::Help});
    Commander::GetInstance().Execute<HelpShow>(false);
}

void UIHandlerPausePanel::OnDestroy() {
    Time::SetScale(1);
}

void UIHandlerPausePanel::HideFlames() {
    player1RageWidgets.HideEffect(fx1);
    player2RageWidgets.HideEffect(fx2);
}

bool UIHandlerPausePanel::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == R::SceneObject::pause01) {
        OnPauseButton();
    } else if (name == "btn01") {
        RestoreFlame(fx1, player1RageWidgets);
        RestoreFlame(fx2, player2RageWidgets);
        EndPause(&UIHandlerPausePanel::Continue);
    } else if (name == "btn02") {
        // A replay does not bring the hidden fires back as continuing does, so they are destroyed.
        if (fx1) fx1->Destroy();
        if (fx2) fx2->Destroy();
        EndPause(&UIHandlerPausePanel::Replay);
    } else if (name == "btn03") {
        EndPause(&UIHandlerPausePanel::Back);
    } else if (name == "bg101" || name == "bg102") {
        ToggleMusic();
    } else if (name == "bg103" || name == "bg104") {
        ToggleSound();
    } else {
        // The help pop-up's own handler closes it.
        if (name == R::SceneObject::close_help) Pause(true);
        return false;
    }
    return true;
}

void UIHandlerPausePanel::OnPauseButton() {
    // Once the bout is over the click is swallowed without a pause. Where there is no
    // `GameManager`, the pause goes ahead.
    if (const Ref<GameManager> bout = GameManager::GetInstance(); bout && bout->IsOver()) return;
    HideFlames();
    HostLog::Write("<color=#cccfff>暂停广告</color>");
    Pause(true);
    Platform::ShowAdsBanner();
}

void UIHandlerPausePanel::EndPause(void (UIHandlerPausePanel::*wayOut)()) {
    Platform::HideAdsBanner();
    (this->*wayOut)();
    // This comes last because `Continue` asks `IsGymPaused`. With the scale already at 1, the gym
    // panel would not be restored.
    Time::SetScale(1);
}

void UIHandlerPausePanel::Pause(bool show) {
    if (!show) return uiSwitcher->Hide(panelName);
    uiSwitcher->Show(panelName);
    // A scale of 0.0003, the squat's, goes on to hide the replay button; a bout's 0 returns here
    // and keeps it. Either object may be absent from the scene.
    if (!IsGymPaused()) return;
    for (const char* name : {"txt3", "btn02"}) {
        if (const Ref<SceneObject> object = SceneObject::Find(name)) object->SetActiveRecursively(false);
    }
}

void UIHandlerPausePanel::Continue() {
    GameEvent::Post(GameEvent::GameContinue);
    if (IsGymPaused()) RestoreGymPanel();
    Pause(false);
}

void UIHandlerPausePanel::Replay() {
    if (BoxerClinch::GetInstance().started) GameEvent::Post(GameEvent::ClinchRestart);
    uiSwitcher->HidePopup(R::SceneObject::rage_punch);
    GameEvent::Post(GameEvent::RoundReset);
    GameEvent::Post(GameEvent::GameReplay);
    Pause(false);
}

void UIHandlerPausePanel::Back() {
    const auto param = KorvanSceneParam::Get<KorvanMainMenuParam>(R::Scene::KorvanMainMenu);
    param->sceneType = SceneType::QuickPlay;
    KorvanScenes::Load(R::Scene::KorvanMainMenu, param, *this);
}

void UIHandlerPausePanel::Help() {
    // Only the panel goes away: `EndPause` is not used, so time stays stopped behind the help. The
    // `close_help` branch brings the panel back.
    Pause(false);
    Commander::GetInstance().Execute<HelpShow>(true);
}

} // namespace Zembra::Korvan
