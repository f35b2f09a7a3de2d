/*
 * Lays out the instruction card for each of the gym's exercises and waits for a tap. An exercise
 * calls `Instruct` for the overlay, text and prompt, then adds its own icons and fingers.
 * `gymDone` hides the overlay and sets time to its normal speed.
 */
#include "game/Tutorials/ExerciseSteps.h"

#include "host/time/Time.h"

namespace Zembra::Korvan::Tutorials {
namespace {

constexpr const char* jabIcon = "jabicon"; ///< Placed from the middle of the screen.
constexpr const char* fingerLabel = "tap01";
constexpr Vec2 largeFinger{0.055f, 0.152f};

} // namespace

void ExerciseStep::Instruct(const char* text, float promptHeight) {
    ListenForTaps();
    SetActive({overlay}, true);
    Put(card, {Vec2{0.5f, 0.5f}, Vec2{0.6f, 0.7f}});
    Put(lessonLabel, {Vec2{0.5f, 0.7f}, Vec2{0.8f, 0.5f}});
    // The prompt's height is what differs in the card's layout: 0.07 for the sandbag and 0.1 for
    // the other two exercises.
    Put(continueLabel, {Vec2{0.8f, 0.1f}, Vec2{0.5f, promptHeight}});
    SetText(lessonLabel, text);
    SetText(continueLabel, Texts::CONTINUE);
}

void ExerciseStep::ShowHint(const char* name, const Place& place) const {
    SetActive({name}, true);
    Put(name, place);
}

void gymSandbag::OnTutorialStart() {
    Instruct(Texts::GYMSANDBAG, 0.07f);
    // An offset from the middle of the screen, so it can be negative: -0.22 lies to the left. It
    // gives no size and takes the default of `Place`.
    ShowHint(jabIcon, {Vec2{-0.22f, -0.1f}});
    ShowHint(leftFinger, {Vec2{0.356f, 0.4f}, Vec2{0.025f, 0.075f}});
    ShowHint(fingerLabel, {Vec2{0.43f, 0.4f}, Vec2{0.07f, 0.06f}});
    SetActive({"leftarrow", "LHicon", "LHtxt", "rightarrow", "RHicon", "RHtxt", "uparrow", "UPicon", "UPtxt"}, true);
}

void gymReflexBag::OnTutorialStart() {
    Instruct(Texts::GYMREFLEXBAG, 0.1f);
    ShowHint(jabIcon, {Vec2{-0.1f, -0.155f}});
    ShowHint(leftFinger, {Vec2{0.5f, 0.35f}, largeFinger});
    ShowHint(fingerLabel, {Vec2{0.6f, 0.35f}, Vec2{0.1f, 0.1f}});
}

void gymDeepSquat::OnTutorialStart() {
    Instruct(Texts::DEEPSQUAT, 0.1f);
    SetActive({"finger02"}, true);
    ShowHint(leftFinger, {Vec2{0.62f, 0.35f}, largeFinger});
    ShowHint(rightFinger, {Vec2{0.39f, 0.35f}, largeFinger});
}

void gymDone::OnTutorialStart() {
    SetActive({overlay}, false);
    // Ends any standstill or slow motion that was in force during the instructions.
    Time::SetScale(1);
}

} // namespace Zembra::Korvan::Tutorials
