/*
 * Pops camera flashes in the stands and lets them play over the boxers' skin. `RandomLight` runs
 * two clocks: one gives a random `LightScale` a new place and size, which then shrinks by itself,
 * and the other now and then calls `Flash` on the registered `Flasher`s, which change their
 * material's shininess in their own updates.
 */
#include "game/Arena/ArenaLights.h"

#include "host/render/MeshRenderer.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<LightScale, Flasher, RandomLight> registered;

// One draw in every `flasherTimeStep` of 2 seconds makes that a skin flash about every 20 seconds.
constexpr float skinFlashChance = 0.1f;

/// Whether more than `step` seconds have passed since `last`, which then becomes now.
bool IsDue(double& last, float step) {
    if (Time::Now() - last <= step) return false;
    // Counts from now, not from `last + step`, so a long frame gives one flash and no backlog.
    last = Time::Now();
    return true;
}

} // namespace

void LightScale::OnUpdate() {
    size = std::max(0.0f, size - Time::Delta() * scaleSpeed);
    Owner().SetLocalScale(Vec3(size));
}

void Flasher::OnUpdate() {
    if (flashTime <= 0) return;
    flashTime -= Time::Delta();
    // A boxer who is dressed anew gets another material, so none is kept.
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (const std::shared_ptr<Material> material = renderer ? renderer->SharedMaterial() : nullptr) {
        // With 0.5 seconds left, the factor is 1 - 0.5 / 2 = 0.75, three quarters of the way to
        // `y`.
        material->SetFloat(FLASH_SHININESS, Lerp(shininessRange.x, shininessRange.y, 1 - flashTime / FLASH_TIME));
    }
}

void RandomLight::Describe(Fields& fields) {
    fields("xRange", xRange)("yRange", yRange)("scaleMin", scaleMin)("scaleMax", scaleMax);
    fields("lightTimeStep", lightTimeStep)("flasherTimeStep", flasherTimeStep)("on", on);
}

void RandomLight::Register(const Ref<Flasher>& flasher) {
    // Clears out references that have become null, so they don't pile up.
    Unregister(nullptr);
    if (std::ranges::find(flashers, flasher) == flashers.end()) flashers.push_back(flasher);
}

void RandomLight::OnCreate() {
    sInstance = this;
    lights = Owner().GetComponentsInChildren<LightScale>();
}

void RandomLight::OnUpdate() {
    if (!on) return;
    if (IsDue(lightLastTime, lightTimeStep) && !lights.empty()) PopLight();
    if (IsDue(flasherLastTime, flasherTimeStep) && Random().Value() < skinFlashChance) {
        for (const Ref<Flasher>& flasher : flashers) {
            if (flasher) flasher->Flash();
        }
    }
}

void RandomLight::PopLight() {
    LightScale& light = *lights[Random().Range(0, static_cast<int>(lights.size()))];
    light.Owner().SetLocalPosition({Random().Range(-xRange, xRange), Random().Range(-yRange, yRange), 0});
    light.size = Random().Range(scaleMin, scaleMax);
}

HallRandom& RandomLight::Random() {
    if (!random) random.emplace(Owner().Position(), Time::Now());
    return *random;
}

} // namespace Zembra::Korvan
