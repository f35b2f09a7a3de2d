#pragma once

#include "host/resources/Resources.h"
#include "host/scene/Component.h"

namespace Zembra::inline Host {

/// How a surface rubs and rebounds: a .json file with these fields.
class PhysicMaterial : public Resource {
public:
    static std::shared_ptr<PhysicMaterial> Load(const std::string& path);

    float friction = 0.5f;
    float bounciness = 0; ///< 0 to 1.
};

/// A convex shape: a box with all its edges rounded by `radius`. Spheres and capsules are its special cases.
struct RoundedBox {
    Vec3 halfCore{0};
    float radius = 0;
};

/// A shape on an object. When two begin to touch, the components of both objects hear `OnContact`; those on one layer
/// never touch, unless it is the default one. Sizes are in the object's space and are read when the collider is
/// enabled.
class Collider : public Component {
public:
    Vec3 center{0};
    bool solid = false;   ///< Whether it stops rigid bodies and character movers, as a wall does.
    float strikeMass = 3; ///< Kilograms behind its blow on a rigid body, unless it is solid.
    std::shared_ptr<PhysicMaterial> material;

    void Describe(Fields& fields) override {
        fields("center", center)("solid", solid)("strikeMass", strikeMass)("material", material);
    }

    virtual RoundedBox Shape() const = 0;
    /// How the shape is turned within the object.
    virtual Quat ShapeRotation() const { return {}; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("radius", radius);
    }
    RoundedBox Shape() const override { return {Vec3(0), radius}; }
};

/// The points within `radius` of the line from `center - reach` to `center + reach`.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    Vec3 reach{0, 0.5f, 0};

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("radius", radius)("reach", reach);
    }
    RoundedBox Shape() const override { return {{0, 0, glm::length(reach)}, radius}; }
    Quat ShapeRotation() const override { return LookRotation(reach); }
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& fields) override {
        Collider::Describe(fields);
        fields("size", size);
    }
    RoundedBox Shape() const override { return {size / 2.0f, 0}; }
};

/// The beginning of a touch, as one of the two sides hears it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 point{0}; ///< In the world.
};

} // namespace Zembra::inline Host
