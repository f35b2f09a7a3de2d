/*
 * Turns a forearm so that its hand points at a target, then places this object at the elbow,
 * facing the same point.
 */
#include "game/Animation/IkForeArm.h"

namespace Zembra::Korvan {
namespace {

const Registered<IkForeArm> registered;

constexpr float stepOutOfReach = 0.5f;

} // namespace

void IkForeArm::OnStart() {
    foreArmLength = glm::distance(foreArm->Position(), hand->Position());
}

Vec3 IkForeArm::AimPoint() const {
    const Vec3 offset = target->Position() - foreArm->Position();
    // A target nearer than the hand is replaced by a point 0.5 beyond it, along whichever of its
    // axes the offset follows more. With 0.1 aside and -0.2 ahead, that point lies behind the
    // target.
    if (glm::length(offset) >= foreArmLength) return target->Position();
    const float aside = glm::dot(offset, target->Right()), ahead = glm::dot(offset, target->Forward());
    const Vec3 away = std::abs(aside) > std::abs(ahead) ? target->Right() * aside : target->Forward() * ahead;
    return target->Position() + Normalized(away) * stepOutOfReach;
}

void IkForeArm::OnLateUpdate() {
    if (!isEnable || !target) return;
    const Vec3 elbow = foreArm->Position(), aim = AimPoint(), up = Owner().Root()->Up();
    // Takes the present direction from elbow to hand onto the one from elbow to aim. A
    // `transition` of 0 keeps the pose, and 1 applies the whole turn.
    const Quat turn = LookRotation(aim - elbow, up) * glm::inverse(LookRotation(hand->Position() - elbow, up));
    transition = Clamp01(transition);
    foreArm->SetRotation(Slerp(foreArm->Rotation(), turn * foreArm->Rotation(), transition));
    Owner().SetPosition(elbow);
    Owner().LookAt(aim);
}

} // namespace Zembra::Korvan
