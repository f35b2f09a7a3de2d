/*
 * Builds rays, contact reports and walking on the one simulation. Raycast and Move both use its
 * Sweep, a ray being a rounded box of no size, and read a hit's share as the fraction of the path
 * covered. Step tells both objects of a contact.
 */
#include "host/physics/Physics.h"

#include "host/core/Scoped.h"
#include "host/physics/RigidBody.h"
#include "host/physics/detail/Simulation.h"

namespace Zembra::inline Host {
namespace {

const Registered<RigidBody, Joint, CharacterMover> registered;

/// A mover's shape starts this far above its feet, so that the floor does not hold it.
constexpr float stepHeight = 0.1f;
/// The gap that a mover keeps to a wall.
constexpr float skin = 0.01f;
// Motion still left after this many sweeps is dropped.
constexpr int mostSlides = 3;

} // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    distance = std::min(distance, farthestRay);
    const Vec3 path = Normalized(direction) * distance;
    const auto onLayers = [layers](const Collider& collider) { return layers.Has(collider.Owner().GetLayer()); };
    const auto hit = Scoped<Simulation>().Sweep({}, origin, path, onLayers);
    if (!hit) return std::nullopt;
    return RayHit{hit->collider, origin + path * hit->share, distance * hit->share};
}

void Physics::Step() {
    for (const Contact& contact : Scoped<Simulation>().Step()) {
        // The second copy swaps the sides, so that `own` is the hearer's collider in both.
        for (const Contact& side : {contact, Contact{contact.other, contact.own, contact.point}}) {
            side.own->Owner().Broadcast([&](Component& component) { component.OnContact(side); });
        }
    }
}

void CharacterMover::Move(Vec3 motion) {
    // The default sizes give a core of 1.8 / 2 - 0.3 = 0.6 either way from the middle, which lies
    // 0.1 + 0.6 + 0.3 = 1 above the feet. A radius over half the height leaves a sphere.
    const RoundedBox shape{{0, std::max(height / 2 - radius, 0.0f), 0}, radius};
    const Vec3 toMiddle = Axis::up * (stepHeight + shape.halfCore.y + radius);
    const auto isWall = [this](const Collider& collider) {
        return collider.solid && !collider.Owner().IsInside(Owner());
    };

    Vec3 position = Owner().Position();
    for (int slide = 0; slide < mostSlides; ++slide) {
        const auto hit = Scoped<Simulation>().Sweep(shape, position + toMiddle, motion, isWall);
        position += hit ? motion * hit->share + hit->normal * skin : motion;
        if (!hit) break;
        // Only the unspent motion goes on, less its part along the wall's normal: 2 metres stopped
        // at a share of 0.25 leave 1.5, and the next sweep follows what of that runs along the
        // wall.
        motion *= 1 - hit->share;
        motion -= hit->normal * glm::dot(motion, hit->normal);
    }
    Owner().SetPosition(position);
}

} // namespace Zembra::inline Host
