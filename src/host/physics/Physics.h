#pragma once

#include "host/physics/Collider.h"

#include <optional>

namespace Zembra::inline Host {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

namespace Physics {

inline constexpr float farthestRay = 10000;

/// The first live collider on one of the layers that a ray meets.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = farthestRay, LayerMask layers = {});

/// Moves the rigid bodies on by a physics step and reports the contacts that have begun during it.
void Step();

} // namespace Physics

/// Walks its object, sliding along solid colliders. Gravity does not pull it.
class CharacterMover : public Component {
public:
    float radius = 0.3f; ///< These two may be 0.
    float height = 1.8f;

    void Describe(Fields& fields) override { fields("radius", radius)("height", height); }

    /// `motion` is in the world.
    void Move(Vec3 motion);
};

} // namespace Zembra::inline Host
