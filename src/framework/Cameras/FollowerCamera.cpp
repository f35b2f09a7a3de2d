/*
 * Copies the target's pose, with offsets, onto the camera's object at each update.
 */
#include "framework/Cameras/FollowerCamera.h"

namespace Zembra {
namespace {
const Registered<FollowerCamera, FollowerCameraTarget> registered;
}

void FollowerCamera::Describe(Fields& fields) {
    fields("target", target)("targetPositionOffset", targetPositionOffset);
    fields("targetRotationOffset", targetRotationOffset);
}

void FollowerCamera::InitTarget() {
    if (target) target->GetOrAddComponent<FollowerCameraTarget>()->followerCamera = this;
}

void FollowerCamera::OnUpdate() {
    if (!target) return;
    const Quat rotation = target->Rotation() * FromEuler(targetRotationOffset);
    Owner().SetRotation(rotation);
    // The position offset is turned by the combined rotation, so a rotation offset also swings the
    // camera around the target.
    Owner().SetPosition(target->Position() + rotation * targetPositionOffset);
}

} // namespace Zembra
