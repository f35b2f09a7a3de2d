/*
 * Sorts finger events by phase: a Down looks up the hit area and records a touch, a Move feeds the
 * drag, and an Up or Cancel takes the touch out and may click. The area found at the landing keeps
 * the finger until it lifts, wherever it goes. Both the area and the scroll panel above it are
 * told of the hold and its end.
 */
#include "host/ui/PressRouter.h"

#include "host/input/Gestures.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/Interface.h"

namespace Zembra::inline Host {
namespace {

/// How far a finger may wander before it drags.
constexpr float dragDistance = 10;

} // namespace

void PressRouter::Route(const FingerEvent& event) {
    using enum FingerEvent::Phase;
    const auto touch = touches.find(event.finger);
    if (event.phase == Down) {
        // A repeated Down first ends the old touch, or the area's finger count and the panel's
        // hold would never be released.
        if (touch != touches.end()) Route({Cancel, event.finger});
        return Land(event);
    }
    if (touch == touches.end()) return;

    Recognizer::HearAll(event, false);
    // An Up is followed too, so a last jump of 10 units or more can still make it a drag.
    if (event.phase != Cancel) Follow(touch->second, event.position);
    if (event.phase != Move) Lift(event);
}

void PressRouter::CancelAll() {
    while (!touches.empty()) Route({FingerEvent::Phase::Cancel, touches.begin()->first});
}

void PressRouter::Land(const FingerEvent& event) {
    const Ref<HitArea> area = SceneLoader::IsLoading() ? nullptr : Interface::HitAt(event.position);
    Touch& touch = touches[event.finger] = {.area = area, .position = event.position};
    Recognizer::HearAll(event, static_cast<bool>(area));
    if (!area) return;

    touch.scrollPanel = area->Owner().GetComponentInParents<ScrollPanel>();
    if (touch.scrollPanel) touch.scrollPanel->Hold(true);
    if (area->fingers++ == 0) area->pressed(true);
}

void PressRouter::Follow(Touch& touch, Vec2 position) {
    const Vec2 delta = position - touch.position;
    if (!touch.area || delta == Vec2(0)) return;
    const bool scrolls = touch.scrollPanel && touch.scrollPanel->Range() > 0;
    // Until it drags, `position` stays at the landing, so three moves of 4 units add up to 12 and
    // start the drag.
    if (!touch.isDragging && (glm::length(delta) < dragDistance || (!scrolls && touch.area->dragged.IsEmpty()))) return;

    touch.isDragging = true;
    touch.position = position;
    if (scrolls) touch.scrollPanel->Drag(delta);
    touch.area->dragged(delta);
}

void PressRouter::Lift(const FingerEvent& event) {
    // Taken out before the callbacks run, which may route events themselves.
    const Touch touch = touches.extract(event.finger).mapped();
    if (touch.scrollPanel) touch.scrollPanel->Hold(false);
    if (!touch.area) return;

    // A button that pulses or slides from under a resting finger still takes the click.
    const bool isOnIt =
        glm::distance(touch.position, event.position) < dragDistance || Interface::HitAt(event.position) == touch.area;
    if (--touch.area->fingers == 0) touch.area->pressed(false);
    const bool clicks = event.phase == FingerEvent::Phase::Up && isOnIt && !touch.isDragging;
    // Checked after `pressed`, whose listeners may have changed either.
    if (clicks && touch.area->IsLive() && !SceneLoader::IsLoading()) touch.area->clicked();
}

} // namespace Zembra::inline Host
