/*
 * Moves the lowering toward full depth while any speaker plays and back toward zero otherwise,
 * then turns it into a gain. Disabling restores full gain.
 */
#include "framework/Sounds/Ducking.h"

#include "host/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Zembra::inline Sounds {
namespace {

const Registered<Ducking> registered;

} // namespace

void Ducking::OnStart() {
    speakers.clear();
    lowers = nullptr;
    for (const Ref<AudioSource>& source : Owner().GetComponentsInChildren<AudioSource>()) {
        if (source->Name() == under) lowers = source;
        if (std::ranges::find(over, source->Name()) != over.end()) speakers.push_back(source);
    }
    if (!lowers) Faults::Record(Whereabouts() + " finds no sound " + under);
}

void Ducking::OnDisable() {
    if (lowers) lowers->SetGain(1);
    lowered = 0;
}

void Ducking::OnUpdate() {
    if (!lowers) return;
    const bool speaking =
        std::ranges::any_of(speakers, [](const Ref<AudioSource>& source) { return source && source->IsPlaying(); });
    const float step = Time::RealDelta() * depth;
    // At the default values a 0.02 second frame lowers by 0.02 * 8 / 0.08 = 2 dB, so the full 8 dB
    // takes four frames. The floor of 1e-3 avoids dividing by zero.
    lowered = speaking ? std::min(lowered + step / std::max(attack, 1e-3f), depth)
                       : std::max(lowered - step / std::max(release, 1e-3f), 0.0f);
    if (const float gain = std::pow(10.0f, -lowered / 20); gain != lowers->Gain()) lowers->SetGain(gain);
}

} // namespace Zembra::inline Sounds
