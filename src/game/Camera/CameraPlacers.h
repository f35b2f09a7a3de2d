#pragma once

#include "host/scene/Component.h"

/// Components that place their object, as a rule a camera or its holder, by other objects in every frame.
/// A position offset lies in the turned frame of the object that it is added to; a rotation offset is Euler angles.
namespace Zembra::Korvan {

/// Trails `location` and looks at `target`.
class Tracer : public Component {
public:
    Ref<SceneObject> location, target;
    Vec3 positionOffset{0};
    Vec3 rotationOffset{0};
    Vec3 targetPositionOffset{0};
    float t = 5; ///< The share of the way that it makes up in a second of game time.

    void Describe(Fields& fields) override;

    /// Makes up that share of the way at once; 1 is a cut.
    void Trail(float share);

private:
    void OnUpdate() override;
};

/// Eases towards the pose of `target`, while it has one.
class Follower : public Component {
public:
    Ref<SceneObject> target;
    float t = 2; ///< The share of the way that it makes up in a second of game time.

    void Describe(Fields& fields) override { fields("target", target)("t", t); }

private:
    void OnUpdate() override;
};

/// Copies the pose of `target`. The position offset lies in its own frame.
class FollowTarget : public Component {
public:
    bool isEnable = true;
    Ref<SceneObject> target;
    Vec3 positionOffset{0};
    Vec3 rotationOffset{0};

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// Late in the frame, stands at `location` and looks at `target`.
class LookAt : public Component {
public:
    Ref<SceneObject> location, target;
    Vec3 targetPositionOffset{0};

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
};

/// Stands between two objects and looks at the right one.
class Line : public Component {
public:
    Ref<SceneObject> left, right;
    Vec3 scale{0.5f}; ///< Of the sum of the two positions.

    void Describe(Fields& fields) override { fields("left", left)("right", right)("scale", scale); }

private:
    void OnUpdate() override;
};

/// Stands on the diagonal of the parallelogram that three objects span, and looks at its fourth corner.
class Triangle : public Component {
public:
    Ref<SceneObject> left, right, back;
    Vec3 scale{0.25f}; ///< Of the diagonal, from `back`.

    void Describe(Fields& fields) override { fields("left", left)("right", right)("back", back)("scale", scale); }

private:
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
