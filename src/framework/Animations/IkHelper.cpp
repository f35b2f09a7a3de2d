/*
 * Poses an arm after animation by hanging its bones from three empty helper objects, aiming those
 * and reading the bones' new rotations. CalculateIk notes the animated pose, calls Prepare,
 * solves, puts the bones back under their parents, blends the rotations by transition and calls
 * Finish. SetUp has to run before the first solve, as it makes the helpers and notes the starting
 * rotations and offsets.
 */
#include "framework/Animations/IkHelper.h"

#include "framework/Devs/Dev.h"

#include <cmath>

namespace Zembra {
namespace {

const Registered<IkHelper, IkHumanHelper, EnhanceCharacterJoint, ZembraCharacterJoint> registered;

constexpr Color yellow{1, 0.92156863f, 0.015686275f};
constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};

/// A bone as the clips left it.
struct AnimatedPose {
    explicit AnimatedPose(const Ref<SceneObject>& object)
        : bone(object), parent(bone->Parent()), localScale(bone->LocalScale()), localPosition(bone->LocalPosition()),
          rotation(bone->Rotation()) {}

    /// Puts the bone back in its place, turned as it is now.
    void Reattach() const {
        bone->SetParent(parent);
        bone->SetLocalScale(localScale);
        bone->SetLocalPosition(localPosition);
    }

    // The bone must stay declared first, since members are initialised in this order and the
    // others are read through it.
    Ref<SceneObject> bone, parent;
    Vec3 localScale, localPosition;
    Quat rotation;
};

} // namespace

void ArmIk::Describe(Fields& fields) {
    fields("isEnable", isEnable)("upperArm", upperArm)("foreArm", foreArm)("hand", hand);
    fields("elbowTarget", elbowTarget)("target", target)("transition", transition);
}

void ArmIk::SetUp() {
    upperArmAxisCorrection = SceneObject::Create("upperArmAxisCorrection");
    foreArmAxisCorrection = SceneObject::Create("foreArmAxisCorrection");
    handAxisCorrection = SceneObject::Create("handAxisCorrection");
    startRotations = {upperArm->Rotation(), foreArm->Rotation(), hand->Rotation()};
    targetRelativeStartPosition = target->Position() - upperArm->Position();
    elbowTargetRelativeStartPosition = elbowTarget->Position() - upperArm->Position();
}

void ArmIk::OnLateUpdate() {
    if (isEnable) CalculateIk();
}

float ArmIk::ElbowAngle() const {
    const float upper = glm::distance(upperArm->Position(), foreArm->Position());
    const float fore = glm::distance(foreArm->Position(), hand->Position());
    // Law of cosines, with a far target drawn in to full stretch. For lengths 3 and 4, a target at
    // 5 gives (9 - 16 + 25) / 10 / 3 = 0.6, about 53 degrees; one at 10 counts as 7 and gives 1, a
    // straight arm; one at 0.5 gives -2.25, which has no arc cosine.
    const float reach = std::min(glm::distance(upperArm->Position(), target->Position()), upper + fore);
    return glm::degrees(std::acos((upper * upper - fore * fore + reach * reach) / (2 * reach) / upper));
}

void ArmIk::CalculateIk() {
    const float elbowAngle = ElbowAngle();
    const Vec3 targetPosition = target->Position();
    const Vec3 elbowPosition = elbowTarget->Position();
    const std::array animated = {AnimatedPose(upperArm), AnimatedPose(foreArm), AnimatedPose(hand)};

    Prepare();
    Owner().SetPosition(upperArm->Position());
    Owner().LookAt(targetPosition, elbowPosition - Owner().Position());
    HangBonesFromCorrections();
    // Prepare may have moved the targets, and moving the owner carries along any that hang from
    // it, so both return to the places noted above.
    target->SetPosition(targetPosition);
    elbowTarget->SetPosition(elbowPosition);
    AimCorrections(elbowAngle);

    // All three are read before any bone is moved back, since turning a bone also turns those
    // below it.
    const std::array solved = {upperArm->Rotation(), foreArm->Rotation(), hand->Rotation()};
    transition = Clamp01(transition);
    for (std::size_t i = 0; i < animated.size(); ++i) {
        animated[i].Reattach();
        animated[i].bone->SetRotation(Slerp(animated[i].rotation, solved[i], transition));
    }
    Finish();

    Dev::DrawLine(foreArm->Position(), elbowPosition, yellow);
    Dev::DrawLine(upperArm->Position(), targetPosition, red);
}

void ArmIk::HangBonesFromCorrections() {
    const std::array corrections = {upperArmAxisCorrection, foreArmAxisCorrection, handAxisCorrection};
    const std::array bones = Bones();
    const Vec3 up = Owner().Root()->Up();

    // Builds a chain of helpers from the owner down, each carrying its bone, so turning one swings
    // everything below it. The hand has no next bone to face.
    Ref<SceneObject> above = &Owner();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        corrections[i]->SetPosition(bones[i]->Position());
        if (i + 1 < bones.size()) corrections[i]->LookAt(bones[i + 1]->Position(), up);
        corrections[i]->SetParent(above);
        bones[i]->SetParent(corrections[i]);
        above = corrections[i];
    }
}

void ArmIk::AimCorrections(float elbowAngle) {
    const Vec3 towardsElbow = elbowTarget->Position() - upperArmAxisCorrection->Position();
    upperArmAxisCorrection->LookAt(target->Position(), towardsElbow);
    // The owner stands at this point with the same facing, so x is the pitch away from the line to
    // the target. When the target is too near to solve, the upper arm points straight at it.
    if (!std::isnan(elbowAngle)) {
        upperArmAxisCorrection->SetLocalEuler(upperArmAxisCorrection->LocalEuler() - Vec3(elbowAngle, 0, 0));
    }
    // Aimed after the upper arm, whose turn has moved the elbow.
    foreArmAxisCorrection->LookAt(target->Position(), towardsElbow);
    handAxisCorrection->SetRotation(target->Rotation());
}

void ArmIk::LookAcross(SceneObject& object, Vec3 from, Vec3 to) {
    constexpr float distance = 10;
    // The product is a point in the world, not an offset from the object: from (0, 0, 0) to (0, 0,
    // 1), with up as (0, 1, 0), it is (10, 0, 0).
    object.LookAt(distance * glm::cross(from - to, Axis::up));
}

void IkHelper::Prepare() {
    target->SetPosition(upperArm->Position() + targetRelativeStartPosition);
    elbowTarget->SetPosition(upperArm->Position() + elbowTargetRelativeStartPosition);
    const std::array bones = Bones();
    // Goes from the shoulder down, or a later turn would carry a bone that is already set.
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i]->SetRotation(startRotations[i]);
}

void IkHumanHelper::Describe(Fields& fields) {
    ArmIk::Describe(fields);
    fields("adjustAnimation", adjustAnimation);
}

void IkHumanHelper::OnLateUpdate() {
    if (!isEnable) return;
    // Has to precede the solve, which reads this position: one unit against the arm's right and
    // one along its up.
    if (adjustAnimation) elbowTarget->SetPosition(upperArm->Position() - upperArm->Right() + upperArm->Up());
    CalculateIk();
    Dev::DrawLine(upperArmAxisCorrection->Position(), upperArmAxisCorrection->Up(), green);
}

void IkHumanHelper::BoneLookAt(SceneObject& bone, const SceneObject& parent, Vec3 targetPosition) const {
    LookAcross(bone, parent.Position(), targetPosition);
    const Vec3 from = Normalized(ToEuler(startRotations[1]));
    const Vec3 to = Normalized(ToEuler(startRotations[2]));
    const bool hasTurn = from != Vec3(0) && to != Vec3(0);
    bone.SetRotation(hasTurn ? parent.Rotation() * Quat(from, to) : parent.Rotation());
}

} // namespace Zembra
