/*
 * Applies tweened values to sprites, anchors, stretches and blur. The base classes run the time;
 * the `Show` and `Sample` overrides here write each value to its component. The component is
 * looked up at every call, so one that is added or removed later is taken into account.
 */
#include "game/UI/Widgets/Tweeners.h"

#include "host/render/Camera.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<TweenAlphas, TweenAnchor, TweenStretch, TweenBlurEffect> registered;

constexpr float crossFadeSeconds = 0.9f;

} // namespace

// Starts from 1, the same value as `alpha`, and fades to 0 and back.
TweenAlphas::TweenAlphas() : ValueTweener(1) {
    to = 0;
    style = Style::PingPong;
    duration = crossFadeSeconds;
}

void TweenAlphas::Show(float value) {
    // Kept because `Offset` reports it; the sprites are not read back, and either list may be
    // empty.
    alpha = value;
    for (const Ref<Sprite>& sprite : alpha1) sprite->color.a = alpha;
    // The two groups always add up to 1: at 0.3 for the first, the second gets 0.7.
    for (const Ref<Sprite>& sprite : alpha2) sprite->color.a = 1 - alpha;
}

void TweenAlphas::Describe(Fields& fields) {
    ValueTweener::Describe(fields);
    fields("alpha1", alpha1)("alpha2", alpha2);
}

// Reads the anchor itself rather than the last tweened value, so `KorvanUIAchievement` can start a
// slide from where its banner stands.
Vec2 TweenAnchor::Offset() const {
    const Ref<Anchor> anchor = GetComponent<Anchor>();
    return anchor ? anchor->relativeOffset : Vec2(0);
}

void TweenAnchor::Show(Vec2 offset) {
    if (const Ref<Anchor> anchor = GetComponent<Anchor>()) anchor->relativeOffset = offset;
}

Vec2 TweenStretch::Offset() const {
    const Ref<Stretch> stretch = GetComponent<Stretch>();
    return stretch ? stretch->relativeSize : Vec2(0);
}

void TweenStretch::Show(Vec2 size) {
    if (const Ref<Stretch> stretch = GetComponent<Stretch>()) stretch->relativeSize = size;
}

void TweenBlurEffect::Sample(float factor) {
    const Ref<BlurEffect> blur = GetComponent<BlurEffect>();
    if (!blur) return;
    // The cast drops the fraction: from 0 to 3, a factor of 0.5 gives 1.5 and so 1 iteration, and
    // 3 is reached only at factor 1.
    blur->iterations =
        static_cast<int>(Lerp(static_cast<float>(fromIterations), static_cast<float>(toIterations), factor));
    blur->blurSpread = Lerp(fromBlurSpread, toBlurSpread, factor);
}

void TweenBlurEffect::Describe(Fields& fields) {
    Tweener::Describe(fields);
    fields("fromIterations", fromIterations)("toIterations", toIterations);
    fields("fromBlurSpread", fromBlurSpread)("toBlurSpread", toBlurSpread);
}

} // namespace Zembra::Korvan
