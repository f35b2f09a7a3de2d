/*
 * Moves, ages and emits particles, and draws each one as a quad. `OnUpdate` steps the particles
 * that exist, drops the expired ones and only then emits, so a new particle keeps its starting
 * place and age 0 until the next update. `Draw` changes nothing and works out size, color and
 * orientation from each particle's share of life.
 */
#include "host/render/ParticleSystem.h"

#include "host/core/Scoped.h"
#include "host/render/DrawList.h"
#include "host/time/Time.h"

#include <algorithm>
#include <random>

namespace Zembra::inline Host {
namespace {

const Registered<ParticleSystem> registered;

constexpr float fullTurn = 360;

// A type of its own gives particles their own generator in `Scoped`.
struct ParticleRandom : std::mt19937 {};

float Pick(Vec2 range) {
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(Scoped<ParticleRandom>()));
}

/// A direction within so many degrees of +z.
Vec3 PickDirection(float degrees) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the sphere.
    // At 180 degrees it runs from -1 to 1, the whole sphere.
    const float along = Pick({std::cos(glm::radians(degrees)), 1});
    const float around = glm::radians(Pick({0, fullTurn}));
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - along * along), along};
}

/// The value at `share` of the way through evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float share, T fallback) {
    if (keys.empty()) return fallback;
    // With three keys, a share of 0.75 gives place 1.5, halfway between the last two. At share 1
    // the `min` below keeps the second key in range.
    const float place = Clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("material", material)("emitting", emitting)("burst", burst)("rate", rate);
    fields("lifetime", lifetime)("speed", speed)("size", size)("spin", spin);
    fields("direction", direction)("spread", spread)("area", area)("gravity", gravity)("drag", drag);
    fields("stretch", stretch)("nearer", nearer)("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife);
}

void ParticleSystem::Emit() {
    // The cube root evens out the density; without it particles would crowd at the center.
    const Vec3 start = PickDirection(fullTurn / 2) * std::cbrt(Pick({0, 1})) * area;
    const Quat aim = Owner().Rotation() * Quat(Axis::forward, Normalized(direction));
    particles.push_back({.position = Owner().ToWorld(start),
                         .velocity = aim * PickDirection(spread) * Pick(speed),
                         .size = Pick(size),
                         .angle = spin == Vec2(0) ? 0 : Pick({0, fullTurn}),
                         .spin = Pick(spin),
                         .lifetime = Pick(lifetime),
                         .age = 0});
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::Delta();
    // Decay by a power does not depend on the frame rate: two half steps multiply to one whole
    // step.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * damping + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // At a rate of 30, a frame of 0.05 seconds owes 1.5: one particle now, and 0.5 carried over.
    if (emitting) owed += rate * seconds + static_cast<float>(wasEmitting ? 0 : burst);
    wasEmitting = emitting;
    for (; owed >= 1; owed -= 1) Emit();
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!material) return;
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifetime;
        const float halfSize = particle.size * Sample(sizeOverLife, share, 1.0f) / 2;
        const Quat facing = list.CameraRotation() * AngleAxis(particle.angle, Axis::forward);
        Vec3 right = facing * Axis::right * halfSize;
        Vec3 up = facing * Axis::up * halfSize;
        const Vec3 toViewer = list.ToViewer(particle.position);
        if (stretch > 0) {
            // Its length is the speed across the line of sight, so motion towards the viewer adds
            // nothing. At speed 4 and a stretch of 0.5, the quad grows by 2 in all.
            const Vec3 across = glm::cross(toViewer, particle.velocity);
            right = Normalized(across) * halfSize;
            up = glm::cross(Normalized(across), toViewer) * (halfSize + glm::length(across) * stretch / 2);
        }
        const Pixel tint = Pixel::Of(Sample(colorOverLife, share, Colors::white));
        const Vec3 center = particle.position + toViewer * nearer;
        list.AddQuad(*material, {{{center - right - up, {0, 0}, tint},
                                  {center - right + up, {0, 1}, tint},
                                  {center + right + up, {1, 1}, tint},
                                  {center + right - up, {1, 0}, tint}}});
    }
}

} // namespace Zembra::inline Host
