/*
 * Maps the names of clicked fight keys to `GameEvent` posts. Most keys post at once, while the
 * clinch key first has to pass the checks in `OnClinchKey`. The handler keeps no state of its own
 * and reads the boxers and the running clinch from their singletons.
 */
#include "game/UI/Handler/UIHandlerPlayingPanel.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerController.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/TapGames.h"
#include "game/Utils/R.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerPlayingPanel> registered;

void OnClinchKey() {
    const KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
    // A rage punch by either boxer blocks the clinch, and so does a clinch that has already
    // started. The click still counts as handled.
    if (gameInfo.player1BoxerController->ragePunching || gameInfo.player2BoxerController->ragePunching) return;
    if (BoxerClinch::GetInstance().started) return;
    // The key outlasts the bell, and the end of a clinch would bring the fight panel back over the result.
    if (!gameInfo.player1BoxerController->isEnable) return;

    // The key is hidden before the event goes out. It may be missing from the scene, and the
    // clinch starts all the same.
    if (const Ref<SceneObject> key = SceneObject::Find("clinch")) UITapClinch::ShowKey(*key, false);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_clinching_time);
    UIHandlerPlayingPanel::Clinch();
}

// `Rage1` and `Rage2` post the same event for the same `playerIndex`; they differ only in the
// logged line.
void StartRagePunch(const char* logLine) {
    Dev::Log::D(logLine);
    GameEvent::Post(GameEvent::PlayerRagePunchStart, KorvanGameInfo::GetInstance().playerIndex);
}

} // namespace

// The two names in the last branch return true without any action, whereas an unknown name returns
// false.
bool UIHandlerPlayingPanel::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& name = uiEvent.Name();
    if (name == R::SceneObject::pause01) {
        Pause();
    } else if (name == "btn01") {
        HostLog::Write("playing ");
    } else if (name == "inv_dodge02") {
        DodgeRight();
    } else if (name == "clinch") {
        OnClinchKey();
    } else if (name == R::SceneObject::ragefire01) {
        Rage1();
    } else {
        // The block key works by press and release, and the opponent's rage key is only for show.
        return name == R::SceneObject::dodge01 || name == R::SceneObject::inv_ragefire02;
    }
    return true;
}

void UIHandlerPlayingPanel::Pause() {
    GameEvent::Post(GameEvent::GamePause);
}

void UIHandlerPlayingPanel::DodgeLeft() {
    GameEvent::Post(GameEvent::PlayerDodgeLeft);
}

void UIHandlerPlayingPanel::DodgeRight() {
    GameEvent::Post(GameEvent::PlayerDodgeRight);
}

void UIHandlerPlayingPanel::Clinch() {
    GameEvent::Post(GameEvent::PlayerClinch);
}

void UIHandlerPlayingPanel::Defense() {
    Dev::Log::D("Defense");
    GameEvent::Post(GameEvent::PlayerBlock);
}

void UIHandlerPlayingPanel::Rage1() {
    StartRagePunch("Rage1");
}

void UIHandlerPlayingPanel::Rage2() {
    StartRagePunch("Rage2");
}

void UIHandlerPlayingPanel::Replay() {
    GameEvent::Post(GameEvent::GameReplay);
}

} // namespace Zembra::Korvan
