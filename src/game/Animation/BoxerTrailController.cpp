/*
 * Flares both ribbons when a clip starts, and swaps them to a fire look and back on demand.
 * `ordinary` is at once the saved look and the sign that the fire look is on, so it must be filled
 * and emptied together with the swap.
 */
#include "game/Animation/BoxerTrailController.h"

#include "framework/Events/EventManager.h"

namespace Zembra::Korvan {
namespace {

const Registered<BoxerTrailController> registered;

constexpr float trailSeconds = 0.3f;
constexpr float fadeInSeconds = 0.1f;

} // namespace

void BoxerTrailController::Describe(Fields& fields) {
    fields("leftTrail", leftTrail)("rightTrail", rightTrail)("leftFire", leftFire)("rightFire", rightFire);
    fields("fireMaterial", fireMaterial)("fireColor", fireColor);
    fields("fireWidth", fireWidth)("fireMinSpeed", fireMinSpeed);
}

void BoxerTrailController::OnStart() {
    EventManager::GetInstance().Register<BoxerAnimationListener::BoxerAnimationEvent>(
        {this, &BoxerTrailController::OnBoxerAnimationEvent});
}

void BoxerTrailController::OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event) {
    if (!event.start) return;
    for (const Ref<RibbonTrail>& trail : {leftTrail, rightTrail}) {
        if (trail) trail->StartTrail(trailSeconds, fadeInSeconds);
    }
}

void BoxerTrailController::Ignite(bool isOn) {
    for (const Ref<ParticleSystem>& fire : {leftFire, rightFire}) {
        if (fire) fire->emitting = isOn;
    }
    // A repeated call ends here. A second `Ignite(true)` would otherwise save fire as the ordinary
    // look, and an `Ignite(false)` with nothing saved would read an empty optional.
    if (!fireMaterial || isOn == ordinary.has_value()) return;
    // One look is saved for both ribbons, the left one's if there is one, and both get it back
    // afterwards.
    const Ref<RibbonTrail> any = leftTrail ? leftTrail : rightTrail;
    if (!any) return;
    const Look fire{fireMaterial, fireColor, fireWidth, fireMinSpeed};
    // Copied before the reset below, which discards the saved look.
    const Look shown = isOn ? fire : *ordinary;
    if (isOn) {
        ordinary = Look{any->material, any->color, any->width, any->minSpeed};
    } else {
        ordinary.reset();
    }
    for (const Ref<RibbonTrail>& trail : {leftTrail, rightTrail}) {
        if (!trail) continue;
        trail->material = shown.material;
        trail->color = shown.color;
        trail->width = shown.width;
        trail->minSpeed = shown.minSpeed;
        trail->StartTrail(trailSeconds, fadeInSeconds);
    }
}
} // namespace Zembra::Korvan
