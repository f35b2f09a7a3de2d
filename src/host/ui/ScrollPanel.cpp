/*
 * Turns drags, wheel notches and leftover speed into one offset, `scrolled`, from which Refresh
 * places the content and the bar. A drag may push the offset past either end; OnUpdate then lets
 * it coast and spring back. `range` is as fresh as the last Refresh, so the jumps measure first.
 */
#include "host/ui/ScrollPanel.h"

#include "host/time/Time.h"
#include "host/ui/Geometry.h"
#include "host/ui/Grid.h"
#include "host/ui/HitArea.h"

#include <algorithm>
#include <cmath>

namespace Zembra::inline Host {
namespace {

const Registered<ScrollPanel> registered;

// Rates of decay, for each second.
constexpr float friction = 4;
constexpr float springBack = 14;
constexpr float speedSmoothing = 25;

constexpr float restingSpeed = 8;
/// The share of a drag that counts beyond either end.
constexpr float overshootGive = 0.35f;
constexpr float barThickness = 4;
constexpr float shortestBar = 24;

// The share left after this frame. As an exponential it does not depend on the frame rate: two
// frames of 0.05 s leave as much as one of 0.1 s.
float Remaining(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

} // namespace

void ScrollPanel::ScrollTo(float share) {
    Refresh();
    scrolled = range * Clamp01(share);
    RestrictWithinBounds();
}

// The first Refresh measures the range to clamp to, the second places the content by the result.
void ScrollPanel::RestrictWithinBounds() {
    Refresh();
    scrolled = std::clamp(scrolled, 0.0f, range);
    speed = 0;
    Refresh();
}

void ScrollPanel::Refresh() {
    if (!content) content = Owner().Child(0);
    // The bar is a child as well and must not be scrolled as content.
    if (!content || (bar && content.Get() == &bar->Owner())) return;

    const Rect view = LocalRect();
    const Rect bounds = Grown(BoundsOf(*content).value_or(Rect{}), padding);
    const bool isVertical = direction == Direction::Vertical;
    range = std::max(0.0f, isVertical ? bounds.height - view.height : bounds.width - view.width);

    const Vec2 corner = ShareOf(BoxSide::TopLeft);
    const Vec2 shift = isVertical ? Vec2(0, scrolled) : Vec2(-scrolled, 0);
    content->SetLocalPosition({PointIn(view, corner) - PointIn(bounds, corner) + shift, content->LocalPosition().z});
    if (bar) PlaceBar(view);
}

void ScrollPanel::PlaceBar(const Rect& view) {
    // This also keeps the division by `range` below from meeting zero.
    bar->SetEnabled(range >= 1);
    if (!bar->IsEnabled()) return;

    const bool isVertical = direction == Direction::Vertical;
    const float track = isVertical ? view.height : view.width;
    // The bar takes the share of the track that the view has of the whole: a track of 300 with a
    // range of 100 gives 225.
    const float length = std::max(shortestBar, track * track / (track + range));
    const float progress = Clamp01(scrolled / range);
    bar->color = barColor;
    bar->size = isVertical ? Vec2(barThickness, length) : Vec2(length, barThickness);
    const Vec2 share = isVertical ? Vec2(1, 1 - progress) : Vec2(progress, 0);
    bar->Owner().SetLocalPosition({PointIn(Grown(view, -bar->size / 2.0f), share), 0});
}

void ScrollPanel::Hold(bool isHeld) {
    held = isHeld;
    if (held) speed = 0;
}

void ScrollPanel::Drag(Vec2 delta) {
    float step = direction == Direction::Vertical ? delta.y : -delta.x;
    // Judged before the step, so the step that crosses an end still counts in full.
    if (scrolled < 0 || scrolled > range) step *= overshootGive;
    scrolled += step;
    draggedThisFrame += step;
}

void ScrollPanel::Wheel(float notches) {
    // Without a finger to let go, an overshoot would never spring back.
    scrolled = std::clamp(scrolled - notches * wheelStep, 0.0f, range);
    speed = 0;
}

void ScrollPanel::OnStart() {
    // PressRouter finds the panel through a hit area, so bare ground needs one to be dragged.
    Owner().GetOrAddComponent<HitArea>();
    bar = SceneObject::Create("scrollbar", &Owner())->AddComponent<Plate>();
}

void ScrollPanel::OnUpdate() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame, 0.0f);
    // A finger that drags and lifts within one frame is no longer held, but its movement must
    // still set the speed.
    if (held || dragged != 0) {
        // Smoothed over frames; a finger that rests before it lifts lets the speed fade, and
        // nothing coasts.
        if (seconds > 0) speed = Lerp(dragged / seconds, speed, Remaining(speedSmoothing));
        return;
    }
    scrolled += speed * seconds;
    const float inside = std::clamp(scrolled, 0.0f, range);
    speed *= Remaining(inside == scrolled ? friction : 2 * springBack);
    if (std::abs(speed) < restingSpeed) speed = 0;
    // Within the range this changes nothing. An overshoot of 20 units is down to about 5 after 0.1
    // s.
    scrolled = Lerp(inside, scrolled, Remaining(springBack));
}

void ScrollPanel::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("direction", direction)("content", content)("padding", padding)("barColor", barColor);
    fields("wheelStep", wheelStep);
}

} // namespace Zembra::inline Host
