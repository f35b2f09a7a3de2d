/*
 * Teaches the left jab, the left uppercut and the block, and closes with a card that starts the
 * real bout. Each start puts up the text and attaches the recognizer it needs; the handler then
 * checks the gesture, makes the boxers act and ends the step. These steps start no guard, so the
 * first fitting gesture counts at once.
 */
#include "game/Tutorials/SpareSteps.h"

#include "framework/Events/Commander.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/GameManager.h"
#include "game/Game/RoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "game/Utils/ScreenHelper.h"

namespace Zembra::Korvan::Tutorials {
namespace {

using enum Strategy;

constexpr float punchSeconds = 1;
constexpr Vec2 leftFingerAtRest{0.16625f, 0.24375f}, rightFingerAtRest{0.84625f, 0.24375f};
// Same x as at rest, so the finger's goal lies straight above: y goes from 0.24375 to 0.5.
constexpr Vec2 leftFingerRaised{0.16625f, 0.5f};

} // namespace

void LeftJab::OnTutorialStart() {
    Teach(Texts::LEFT_JAB);
    ListenForTaps();
    RoundManager::GetInstance().currentRound = 0;
    Point(leftHalf, Texts::TAP);
    uiSwitcher->ShowPopup(leftHalf.shade);
}

void LeftJab::OnTap(const Gesture& gesture) {
    if (!ScreenHelper::IsLeft(gesture.position)) return;
    Player().DoStrategy(attack_jab_left);
    EndTutorialDelay(punchSeconds);
}

void LeftUppercut::OnTutorialStart() {
    Teach(Texts::LEFT_UPPERCUT);
    ListenForSwipes();
    Slide(leftHalf, leftFingerRaised);
    uiSwitcher->ShowPopup(leftHalf.shade);
}

void LeftUppercut::OnSwipe(const SwipeGesture& gesture) {
    // The side is judged by where the swipe began, not by where it ended.
    if (gesture.direction != SwipeDirection::Up || !ScreenHelper::IsLeft(gesture.startPosition)) return;
    Player().DoStrategy(attack_uppercut_left);
    EndTutorialDelay(punchSeconds);
}

void Block::OnTutorialStart() {
    Teach(Texts::BLOCK);
    // This bypasses `ListenForTaps`, so `OnFingerDown` has to check `HasEnded` itself.
    Owner().GetOrAddComponent<FingerDownRecognizer>()->fingerDown.Add({this, &Block::OnFingerDown});
    // A sliding lesson may have left a finger elsewhere, so both are put back before they point.
    Put(leftFinger, {leftFingerAtRest});
    Put(rightFinger, {rightFingerAtRest});
    Point(leftHalf, Texts::HOLD);
    Point(rightHalf, Texts::HOLD);
}

void Block::OnFingerDown(const Gesture& gesture) {
    // Indices count from 0, so the first finger is ignored and a second one, index 1, triggers the
    // block.
    if (HasEnded() || gesture.fingerIndex == 0) return;
    Player().DoStrategy(block_normal);
    Opponent().DoStrategy(attack_hook_right);
    EndTutorial();
}

void FinalWords::OnTutorialStart() {
    ListenForTaps();
    Teach(Texts::FINAL_WORDS, {}, Texts::CONTINUE, cardInMiddle);
    Commander::GetInstance().Execute<PlayingFightTu>();
}

void FinalWords::OnEnd() {
    uiSwitcher->HidePopup(panel);
    // `PlayingPrepare` reports this same preference as its done flag.
    KorvanPref::GetInstance().tutorialPlaying = true;
    goPool->Find(R::SceneObject::_Game)->GetComponent<GameManager>()->Playing();
}

} // namespace Zembra::Korvan::Tutorials
