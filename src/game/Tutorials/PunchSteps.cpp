/*
 * Runs the bout's opening and its punch lessons. `PlayingPrepare` places the boxers and ends
 * within its own start, while the next two steps wait for a tap. A `PunchStep` is driven by its
 * `Lesson`: the start chooses between listening for taps and for swipes, and tap, swipe and key
 * all lead to `Throw`, which plays the punch and ends the step.
 */
#include "game/Tutorials/PunchSteps.h"

#include "game/Data/KorvanPref.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "game/Utils/ScreenHelper.h"
#include "host/input/Input.h"

#include <algorithm>

namespace Zembra::Korvan::Tutorials {
namespace {
// The boxers stand 1.2 apart along z, at 0.6 and -0.6, on either side of the origin.
constexpr Vec3 playerStart{0, 1.05f, 0.6f}, opponentStart{0, 1.05f, -0.6f};
constexpr float startHeading = 180;
} // namespace

bool PlayingPrepare::GetDone() const {
    return KorvanPref::GetInstance().tutorialPlaying;
}

void PlayingPrepare::OnTutorialStart() {
    uiSwitcher->Hide(R::SceneObject::fightpanel);
    InitPlaying();
    PlaceBoxers(playerStart, opponentStart, startHeading);
    EndTutorial();
}

void TTS::OnTutorialStart() {
    StartGuard();
    InitPlaying();
    ListenForTaps();
    ShowCard(false);
}

void TTS::OnEnd() {
    SetActive({openingScreen}, false);
}

void Welcome::OnTutorialStart() {
    StartGuard();
    Teach(Texts::WELCOME, {}, Texts::CONTINUE);
    ListenForTaps();
}

void PunchStep::OnTutorialStart() {
    const PunchGesture& gesture = lesson.gesture;
    StartGuard();
    Teach(lesson.text, gesture.textPlace);
    NameKeys({gesture.keys[0], gesture.keys[1]});
    uiSwitcher->ShowPopup(gesture.half.shade);
    if (gesture.swipe) {
        ListenForSwipes();
        Slide(gesture.half, gesture.fingerTarget, gesture.wordShown);
        // Set both ways, so that a hook lesson also hides what an uppercut lesson may have shown.
        SetActive({"tap03"}, gesture.swipe == SwipeDirection::Up);
    } else {
        ListenForTaps();
        Point(gesture.half, Texts::TAP, gesture.wordShown);
        Blink(true);
    }
}

void PunchStep::OnEnd() {
    StopSliding(lesson.gesture.half);
}

void PunchStep::OnSwipe(const SwipeGesture& gesture) {
    // On the left half it would be the other fist's uppercut.
    if (gesture.direction == SwipeDirection::Up && ScreenHelper::IsLeft(gesture.startPosition)) return;
    // An empty `swipe` equals no direction, so a lesson for a tap can't be passed by swiping.
    if (gesture.direction == lesson.gesture.swipe) Throw();
}

void PunchStep::OnKeys() {
    // Unused key slots are empty and must be skipped: the left hook has "Z" and one empty slot.
    const auto released = [](std::string_view key) { return !key.empty() && Input::KeyWentUp(key); };
    if (std::ranges::any_of(lesson.gesture.keys, released)) Throw();
}

void PunchStep::Throw() {
    if (IsGuarded()) return;
    // Starting the guard again drops further input for a while, so a second tap during `endDelay`
    // does not at once throw another punch.
    StartGuard();
    if (lesson.clearsShade) uiSwitcher->HidePopup(lesson.gesture.half.shade);
    SetText(lessonLabel, lesson.textOnceThrown);
    Player().DoStrategy(lesson.gesture.punch);
    SoundManager::GetInstance().PlayEffect(lesson.praise);
    // A delay of 0, as in `RightJab`, ends the step in the same call; `RightHook` waits 0.5 first.
    lesson.endDelay > 0 ? EndTutorialDelay(lesson.endDelay) : EndTutorial();
}

} // namespace Zembra::Korvan::Tutorials
