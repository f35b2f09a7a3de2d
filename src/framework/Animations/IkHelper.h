#pragma once

#include "host/scene/Component.h"

#include <array>

namespace Zembra {

/// Bends an arm, after the clips have posed it, so that its hand reaches a target and its elbow points at another.
/// It moves its own object in every frame, so give it one that nothing else places. Bones are only ever turned.
class ArmIk : public Component {
public:
    bool isEnable = true;
    Ref<SceneObject> upperArm, foreArm, hand;
    Ref<SceneObject> elbowTarget;
    Ref<SceneObject> target; ///< Its rotation turns the hand, unless `Finish` does.
    float transition = 1;    ///< From 0, the animated pose, to 1, the solved one.

    void Describe(Fields& fields) override;

protected:
    /// Notes the starting pose and makes the axis corrections.
    void SetUp();
    /// The steps in which the two kinds differ: before the bones are turned, and after.
    virtual void Prepare() {}
    virtual void Finish() {}

    /// Turns the object towards a point that lies to the side of the line from `from` to `to`.
    static void LookAcross(SceneObject& object, Vec3 from, Vec3 to);

    std::array<Ref<SceneObject>, 3> Bones() const { return {upperArm, foreArm, hand}; }

    std::array<Quat, 3> startRotations; ///< Of `Bones`, in the world.
    Vec3 targetRelativeStartPosition{0};
    Vec3 elbowTargetRelativeStartPosition{0};
    /// Empty objects whose +z runs along their bone. The bones hang from them during a solve.
    Ref<SceneObject> upperArmAxisCorrection, foreArmAxisCorrection, handAxisCorrection;

    /// One solve.
    void CalculateIk();

private:
    void OnLateUpdate() override;
    /// The angle between the upper arm and the line to the target; not a number when the arm cannot fold that far.
    float ElbowAngle() const;
    void HangBonesFromCorrections();
    void AimCorrections(float elbowAngle);
};

/// Solves from the arm's starting pose, whatever the clips do. The target does not turn this one's hand: its +z ends up
/// facing a point beside the world's origin, and the origin itself once the target is reached.
class IkHelper : public ArmIk {
    void OnStart() override { SetUp(); }
    void Prepare() override;
    void Finish() override { LookAcross(*hand, hand->Position(), target->Position()); }
};

/// Solves from the animated pose.
class IkHumanHelper : public ArmIk {
public:
    bool adjustAnimation = false; ///< Whether the elbow's target follows the upper arm.

    void Describe(Fields& fields) override;
    /// Gives a bone its parent's rotation and then the turn that lay between fore-arm and hand at the start.
    void BoneLookAt(SceneObject& bone, const SceneObject& parent, Vec3 targetPosition) const;

private:
    void OnCreate() override { SetUp(); }
    void OnLateUpdate() override;
};

/// These two only mark objects.
class EnhanceCharacterJoint : public Component {};
class ZembraCharacterJoint : public Component {};

} // namespace Zembra
