/*
 * Turns raw input into step events and edits the overlay through the pool by object name. Taps and
 * swipes come from recognizers added to the step's owner, while keys are polled once a frame; both
 * routes end in the virtual `OnTap` or `OnSwipe`, where a step decides what to do. A step starts
 * its guard and its listening when it begins, as neither happens by itself here. The highlight is
 * moved by two tweeners, one for place and one for size.
 */
#include "game/Tutorials/KorvanTutorial.h"

#include "framework/Async/Handler.h"
#include "framework/Tutorials/TutorialManager.h"
#include "host/input/Input.h"
#include "host/time/Time.h"
#include "host/ui/Label.h"

#include <algorithm>

namespace Zembra::Korvan::Tutorials {
namespace {

// Offsets and sizes are shares of a container, so the same numbers land elsewhere unless the
// follower also has the model's camera and container.
void MeasureAs(ContainedPlacer& follower, ContainedPlacer& model) {
    follower.camera = model.camera;
    follower.container = model.Container();
}

} // namespace

// The step still counts as in progress during the wait, so taps and swipes go on reaching it; an
// override that acts on them must allow for repeats.
void KorvanTutorial::EndTutorialDelay(float delay) {
    StartRoutine(CallAfter(Wait(delay), {this, [this] { EndTutorial(); }}));
}

void KorvanTutorial::ListenForTaps() {
    // A step in progress may be started afresh.
    if (GetComponent<TapRecognizer>()) return;
    // The recognizer is not removed when the step ends, hence the check on each gesture.
    const auto hear = [this](const Gesture& gesture) {
        if (!HasEnded()) OnTap(gesture);
    };
    Owner().GetOrAddComponent<TapRecognizer>()->tapped.Add({this, hear});
}

void KorvanTutorial::ListenForSwipes() {
    if (GetComponent<SwipeRecognizer>()) return;
    const auto hear = [this](const SwipeGesture& gesture) {
        if (!HasEnded()) OnSwipe(gesture);
    };
    Owner().GetOrAddComponent<SwipeRecognizer>()->swiped.Add({this, hear});
}

void KorvanTutorial::OnTap(const Gesture&) {
    if (!IsGuarded()) EndTutorial();
}

void KorvanTutorial::OnUpdate() {
    // The chain's steps all stand ready from its start; only the one under way listens.
    const bool isUnderWay = !HasEnded() && tutorialManager && tutorialManager->currentTutorial.Get() == this;
    if (isUnderWay) OnKeys();
}

void KorvanTutorial::OnKeys() {
    // The recognizer doubles as the sign that this step waits for a tap: without one, as in a step
    // that only hears swipes, keys do nothing.
    if (!GetComponent<TapRecognizer>()) return;
    // Only the release counts, so a key pressed during the step before and let go in this one is
    // taken as a tap here.
    const auto isTap = [](const KeyEvent& key) {
        return key.kind == KeyEvent::Kind::Up && key.value != Input::backKey;
    };
    // A key has no place on the screen.
    if (std::ranges::any_of(Input::Keys(), isTap)) OnTap(Gesture{});
}

void KorvanTutorial::StartGuard() {
    time = static_cast<float>(Time::Now());
}

bool KorvanTutorial::IsGuarded() const {
    return Time::Now() - time <= sttime;
}

void KorvanTutorial::SetActive(std::initializer_list<const char*> names, bool active) const {
    for (const char* name : names) goPool->Find(name)->SetActive(active);
}

void KorvanTutorial::SetText(const char* label, const char* text) const {
    goPool->FindComponent<Label>(label)->text = text;
}

// The object needs an `Anchor` only when an offset is given, and a `Stretch` only when a size is.
void KorvanTutorial::Put(const char* name, const Place& place) const {
    if (place.offset) goPool->FindComponent<Anchor>(name)->relativeOffset = *place.offset;
    if (place.size) goPool->FindComponent<Stretch>(name)->relativeSize = *place.size;
}

// Unlike `AimHighlight`, this leaves the highlight's camera and container alone, so the shares
// count in whichever container it had last.
void KorvanTutorial::JumpHighlight(Vec2 offset, Vec2 size) const {
    goPool->FindComponent<TweenAnchor>(highlight)->to = offset;
    goPool->FindComponent<TweenStretch>(highlight)->to = size;
    RunHighlight(0);
}

void KorvanTutorial::AimHighlight(const char* widget, float seconds) const {
    SetTweenAnchor(*goPool->FindComponent<TweenAnchor>(highlight), *goPool->FindComponent<Anchor>(widget));
    SetTweenStretch(*goPool->FindComponent<TweenStretch>(highlight), *goPool->FindComponent<Stretch>(widget));
    RunHighlight(seconds);
}

// Both tweeners get the same duration, so the move and the resizing finish together.
void KorvanTutorial::RunHighlight(float seconds) const {
    Run(*goPool->FindComponent<TweenAnchor>(highlight), Tweener::Style::Once, seconds);
    Run(*goPool->FindComponent<TweenStretch>(highlight), Tweener::Style::Once, seconds);
}

// This only halts the tweeners; the highlight stays active until `SetActive` hides it.
void KorvanTutorial::StopHighlight() const {
    goPool->FindComponent<TweenAnchor>(highlight)->SetEnabled(false);
    goPool->FindComponent<TweenStretch>(highlight)->SetEnabled(false);
}

void KorvanTutorial::SetTweenAnchor(TweenAnchor& tweenAnchor, Anchor& anchor) {
    tweenAnchor.ResetToBeginning();
    tweenAnchor.to = anchor.relativeOffset;
    MeasureAs(*tweenAnchor.GetComponent<Anchor>(), anchor);
}

void KorvanTutorial::SetTweenStretch(TweenStretch& tweenStretch, Stretch& stretch) {
    tweenStretch.to = stretch.relativeSize;
    tweenStretch.ResetToBeginning();
    MeasureAs(*tweenStretch.GetComponent<Stretch>(), stretch);
}

void KorvanTutorial::Run(Tweener& tweener, Tweener::Style style, float seconds) {
    tweener.style = style;
    tweener.duration = seconds;
    tweener.Play();
}

} // namespace Zembra::Korvan::Tutorials
