#include "host/input/Gestures.h"

#include "host/scene/Roster.h"

#include <cmath>

namespace Zembra::inline Host {
namespace {

const Registered<TapRecognizer, SwipeRecognizer, FingerDownRecognizer> registered;

/// A touch that ends nearer than this to its start is no swipe, and one that went further is no tap.
constexpr float swipeDistance = 24;
/// In units a second. Anything slower is a resting thumb that has drifted.
constexpr float slowestSwipe = 50;

SwipeDirection DirectionOf(Vec2 stroke) {
    constexpr int directions = 8;
    const float turns = std::atan2(stroke.y, stroke.x) / glm::two_pi<float>();
    return static_cast<SwipeDirection>((std::lround(turns * directions) + directions) % directions);
}

} // namespace

void Recognizer::HearAll(const FingerEvent& event, bool onWidget) {
    for (const Ref<Recognizer>& recognizer : Roster<Recognizer>::Snapshot()) {
        if (recognizer && recognizer->IsLive()) recognizer->Hear(event, onWidget);
    }
}

void Recognizer::OnEnable() {
    Roster<Recognizer>::Join(this);
}

void Recognizer::OnDisable() {
    Roster<Recognizer>::Leave(this);
    touches.clear();
}

void Recognizer::Hear(const FingerEvent& event, bool onWidget) {
    using enum FingerEvent::Phase;
    if (event.phase == Down) {
        const auto others = static_cast<int>(touches.size() - touches.count(event.finger));
        touches[event.finger] = {{.startPosition = event.position, .onWidget = onWidget, .fingerIndex = others},
                                 event.seconds};
    }
    const auto found = touches.find(event.finger);
    if (found == touches.end()) return;

    Touch& touch = found->second;
    touch.gesture.position = event.position;
    touch.gesture.elapsedTime = static_cast<float>(event.seconds - touch.startSeconds);
    touch.gesture.reach = std::max(touch.gesture.reach, glm::distance(touch.gesture.startPosition, event.position));

    // A copy, because a listener may disable this recognizer.
    const Gesture gesture = touch.gesture;
    if (event.phase == Up || event.phase == Cancel) touches.erase(found);
    if (event.phase == Down) OnTouchBegun(gesture);
    if (event.phase == Up) OnTouchEnded(gesture);
}

void TapRecognizer::OnTouchEnded(const Gesture& gesture) {
    if (gesture.reach < swipeDistance) tapped(gesture);
}

void SwipeRecognizer::OnTouchEnded(const Gesture& gesture) {
    const Vec2 stroke = gesture.position - gesture.startPosition;
    const float length = glm::length(stroke);
    if (length >= swipeDistance && length >= slowestSwipe * gesture.elapsedTime) swiped({gesture, DirectionOf(stroke)});
}

} // namespace Zembra::inline Host
