/*
 * Advances a clock while enabled and hands the eased progress to Sample. Only the style Once ends:
 * it then sets `ended`, disables itself unless `replay` is set, and calls `finished`. The other
 * styles run until something disables them.
 */
#include "host/ui/Tweener.h"

#include "host/time/Time.h"
#include "host/ui/Widget.h"

#include <cmath>

namespace Zembra::inline Host {
namespace {

const Registered<AlphaTweener, ScaleTweener, PositionTweener, RotationTweener> registered;

} // namespace

void Tweener::ResetToBeginning() {
    elapsed = 0;
    ended = false;
    Sample(Factor());
}

void Tweener::Play() {
    // OnEnable starts over only after an end or with `replay`; one stopped halfway would otherwise
    // go on from there.
    ResetToBeginning();
    SetEnabled(true);
}

void Tweener::OnEnable() {
    if (ended || replay) return ResetToBeginning();
    Sample(Factor());
}

void Tweener::OnUpdate() {
    if (ended) return;
    elapsed += ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    Sample(Factor());
    if (style != Style::Once || elapsed < delay + duration) return;

    // Disabled first, so that a listener can start it again.
    ended = true;
    // With `replay` it stays enabled, and `ended` alone keeps it still.
    if (!replay) SetEnabled(false);
    finished();
}

float Tweener::Factor() const {
    if (elapsed < delay) return 0;
    if (duration <= 0) return 1;
    const float runs = (elapsed - delay) / duration;
    if (style == Style::Once) return runs < 1 ? Eased(ease, runs) : 1;
    // At 1.25 runs Loop is at 0.25 again, while the other style is on its way back at 0.75.
    return Eased(ease, style == Style::Loop ? std::fmod(runs, 1.0f) : 1 - std::abs(1 - std::fmod(runs, 2.0f)));
}

void Tweener::Describe(Fields& fields) {
    fields("style", style)("duration", duration)("delay", delay)("ease", ease);
    fields("ignoreTimeScale", ignoreTimeScale)("replay", replay);
}

void AlphaTweener::Show(float alpha) {
    const Ref<Widget> widget = GetComponent<Widget>();
    if (widget && !GetComponent<Panel>()) {
        widget->color.a = alpha;
    } else {
        Owner().GetOrAddComponent<Panel>()->alpha = alpha;
    }
}

} // namespace Zembra::inline Host
