#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Host {

/// Lets the physics move its object, in the shape of the object's first collider, whose middle is its centre of mass.
/// Moving the object by hand puts the body there, at rest.
class RigidBody : public Component {
public:
    float mass = 1;
    float damping = 0.1f; ///< Share of its speed lost in a second.
    bool useGravity = true;
    bool isKinematic = false; ///< While set, it stays where it is put.

    void Describe(Fields& fields) override {
        fields("mass", mass)("damping", damping)("useGravity", useGravity)("isKinematic", isKinematic);
    }
};

/// Hangs its object's rigid body from the place in the world where `anchor` is when the body is put down.
class Joint : public Component {
public:
    Vec3 anchor{0}; ///< In the object's space.

    void Describe(Fields& fields) override { fields("anchor", anchor); }
};

} // namespace Zembra::inline Host
