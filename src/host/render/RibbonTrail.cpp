/*
 * Samples the object's position in `OnLateUpdate` and draws the samples as a strip of quads turned
 * to the viewer. `StartTrail` sets the length to reach, the late update grows the length and drops
 * samples older than it, and `Draw` only reads the result. The ages are in game time, so a paused
 * game neither adds nor drops samples.
 */
#include "host/render/RibbonTrail.h"

#include "host/render/DrawList.h"
#include "host/time/Time.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

const Registered<RibbonTrail> registered;

/// Faster than this, in metres a second, the object was put somewhere else and did not travel there.
constexpr float leapSpeed = 40;

} // namespace

void RibbonTrail::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("material", material)("width", width)("color", color)("minSpeed", minSpeed);
}

void RibbonTrail::StartTrail(float lengthSeconds, float fadeInSeconds) {
    targetLength = lengthSeconds;
    // With a fade-in, the length already reached is kept and grows from there: 2 seconds within
    // 0.5 grows by 4 for each second.
    if (fadeInSeconds > 0) {
        growth = lengthSeconds / fadeInSeconds;
    } else {
        length = lengthSeconds;
    }
}

void RibbonTrail::OnDisable() {
    Drawable::OnDisable();
    samples.clear();
}

void RibbonTrail::OnLateUpdate() {
    if (targetLength <= 0 || Time::Delta() <= 0) return;
    length = std::min(length + growth * Time::Delta(), targetLength);

    const Vec3 position = Owner().Position();
    const float speed = samples.empty() ? 0 : glm::distance(position, samples.back().position) / Time::Delta();
    // Without this, a leap would be drawn as one long quad between the two places.
    if (speed > leapSpeed) samples.clear();
    // The first sample is clear, as it has no speed yet. With a `minSpeed` of 2, a speed of 3
    // gives 3 / 2 - 1 = 0.5.
    const float strength = samples.empty() ? 0 : (minSpeed > 0 ? Clamp01(speed / minSpeed - 1) : 1);
    samples.push_back({position, Time::Now(), strength});
    std::erase_if(samples, [&](const Sample& sample) { return Time::Now() - sample.time > length; });
}

void RibbonTrail::Draw(DrawList& list) const {
    if (!material) return;
    const auto edge = [&](std::size_t index) {
        const Sample& sample = samples[index];
        // From the neighbour before to the one after, so that adjoining quads share an edge; at
        // either end the sample stands in for the missing neighbour.
        const Vec3 heading =
            samples[std::min(index + 1, samples.size() - 1)].position - samples[index > 0 ? index - 1 : 0].position;
        // 0 at the newest sample: with a length of 2, one that is 0.5 seconds older has age 0.25
        // and keeps three quarters of its width and alpha.
        const float age = static_cast<float>(samples.back().time - sample.time) / length;
        const Vec3 side = Normalized(glm::cross(heading, list.ToViewer(sample.position))) * width / 2.0f * (1 - age);
        const Pixel tint = Pixel::Of(color.WithAlpha(color.a * sample.strength * (1 - age)));
        return std::pair(LooseVertex{sample.position - side, {age, 0}, tint},
                         LooseVertex{sample.position + side, {age, 1}, tint});
    };

    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1].strength <= 0 && samples[i].strength <= 0) continue;
        const auto older = edge(i - 1);
        const auto newer = edge(i);
        list.AddQuad(*material, {older.first, older.second, newer.second, newer.first});
    }
}

} // namespace Zembra::inline Host
