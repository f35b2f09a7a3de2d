/*
 * Runs the bout's defence lessons, in which the player's answer sets off a scripted move of the
 * boxers. In the lessons built on `KeyStep`, a click on the overlay's button and a release of the
 * key both arrive at `OnClick`, which each lesson fills in. The knock-down and the clinch game
 * wait for game events instead. Where a move has to be seen, the step ends only after a delay.
 */
#include "game/Tutorials/DefenceSteps.h"

#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerDistance.h"
#include "game/Game/SoundManager.h"
#include "game/Hud/TapGames.h"
#include "game/Utils/R.h"
#include "host/input/Input.h"
#include "host/ui/HitArea.h"

#include <utility>

namespace Zembra::Korvan::Tutorials {
namespace {

using enum Strategy;

constexpr float highlightGlideSeconds = 3;
constexpr float blockSeconds = 1.2f, dodgeSeconds = 2;
/// By then an uppercut has landed or missed.
constexpr float uppercutSeconds = 1.5f;

} // namespace

void KeyStep::OnTutorialStart() {
    // Comes first, because it hides the lesson buttons and the shade that are shown below.
    Teach(text, textPlace);
    uiSwitcher->ShowPopup(key);
    // Once shown: a button that is away cannot be found.
    NameKeys({keyboardKey ? std::string_view(keyboardKey) : KeyOf(key)});
    uiSwitcher->ShowPopup(rightHalf.shade);
    AimHighlight(key, highlightGlideSeconds);
    ListenForClicks(key);
}

void KeyStep::OnKeys() {
    // The release stands for the click. A lesson without a key passes null and is answered by its
    // button alone.
    if (keyboardKey && Input::KeyWentUp(keyboardKey)) OnClick();
}

void DodgeLeft::OnTutorialStart() {
    KeyStep::OnTutorialStart();
    // The text says to hold the key, and the click comes only with its release.
    const auto raiseGuard = [this](bool isDown) {
        if (isDown) Player().DoStrategy(block_normal);
    };
    goPool->FindComponent<HitArea>(key)->pressed.Add({this, raiseGuard});
}

void DodgeLeft::OnKeys() {
    // As with the button, the guard goes up with the press.
    if (Input::KeyWentDown(keyboardKey)) Player().DoStrategy(block_normal);
    // The base class takes the release and turns it into the click.
    KeyStep::OnKeys();
}

void DodgeLeft::OnClick() {
    Player().DoStrategy(block_normal);
    Opponent().DoStrategy(attack_hook_right);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_perfect);
    EndTutorialDelay(blockSeconds);
}

void DodgeRight::OnClick() {
    // `exchange` returns the old value: false for the first answer, which goes on, and true for a
    // later one, which stops here.
    if (std::exchange(dodged, true)) return;
    uiSwitcher->HidePopup(rightHalf.shade);
    Player().DodgeRight();
    Opponent().DoStrategy(attack_jab_left);
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_perfect);
    uiSwitcher->HidePopup(key);
    EndTutorialDelay(dodgeSeconds);
}

void KnockDown::OnTutorialStart() {
    Teach(Texts::KNOCK_DOWN, wideText);
    ListenForGameEvents();
    // Stays set on the widget until `OnEnd` clears it.
    goPool->FindComponent<UITapRecover>("UITapRecover")->recoveGuide = true;
    StartRoutine(Recover());
}

// Sets the flag once and does not clear it itself. While the flag stands, another uppercut follows
// every 1.5 seconds, so a punch that misses does not leave the lesson stuck.
Routine KnockDown::Recover() {
    Player().nextRecover = true;
    while (Player().nextRecover) {
        Opponent().DoStrategy(attack_uppercut_left);
        co_await Wait(uppercutSeconds);
    }
}

void KnockDown::OnGameEvent(const GameEvent& event) {
    Dev::Log::D(EnumName(event.eventType));
    if (event.eventType == GameEvent::RecoverGuideSuccess) End();
}

void KnockDown::End() {
    // Both boxers are enabled and idle before the step ends, so the next one does not start with
    // one of them still down.
    for (BoxerController* boxer : {&Player(), &Opponent()}) {
        boxer->SetIsEnable(true);
        boxer->idle();
    }
    EndTutorial();
}

void KnockDown::OnEnd() {
    goPool->FindComponent<UITapRecover>("UITapRecover")->recoveGuide = false;
    BoxerDistance::GetInstance().isEnable = true;
}

void Clinch::OnClick() {
    SoundManager::GetInstance().PlayEffect(R::Sound::fx_clinching_time);
    Player().Clinch();
    // Ends at once and leaves the grab running for `Clinching`, which starts one only if none has
    // begun.
    EndTutorial();
}

void Clinching::OnTutorialStart() {
    // Listens before the grab and the event below, so that no outcome is missed.
    ListenForGameEvents();
    Teach(Texts::CLINCHING, narrowText);
    // A tutorial that resumes here has had no grab.
    if (!BoxerClinch::GetInstance().started) Player().Clinch();
    // Posted whether the grab was already running or has just been started here.
    GameEvent::Post(GameEvent::PlayerClinch);
}

void Clinching::OnGameEvent(const GameEvent& event) {
    if (event.eventType == GameEvent::ClinchSuccess || event.eventType == GameEvent::ClinchFailed) EndTutorial();
}

} // namespace Zembra::Korvan::Tutorials
