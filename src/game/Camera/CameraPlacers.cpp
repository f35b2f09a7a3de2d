/*
 * Works out the pose of an object from the objects it refers to, frame by frame. `Tracer` and
 * `Follower` cover a share of the remaining way, so their result depends on where the object stood
 * before. The other four set the pose outright and carry nothing over between frames.
 */
#include "game/Camera/CameraPlacers.h"

#include "framework/Devs/Dev.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

const Registered<Tracer, Follower, FollowTarget, LookAt, Line, Triangle> registered;

Vec3 PointBeside(const SceneObject& object, Vec3 offset) {
    return object.Position() + object.Rotation() * offset;
}

/// Blends component by component, the short way round. Assigning the result normalises it.
Quat Blend(Quat from, Quat to, float share) {
    // `glm::lerp` needs a share from 0 to 1, and a slow frame can exceed that: 0.3 seconds at a
    // rate of 5 give 1.5, which is cut to 1.
    return glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(share));
}

} // namespace

void Tracer::Describe(Fields& fields) {
    fields("location", location)("target", target)("positionOffset", positionOffset);
    fields("rotationOffset", rotationOffset)("targetPositionOffset", targetPositionOffset)("t", t);
}

void Tracer::OnUpdate() {
    // At the default rate of 5, a frame of 0.02 seconds covers 0.1 of the gap that is left, so the
    // motion slows down as it closes in.
    Trail(Time::Delta() * t);
}

void Tracer::Trail(float share) {
    Owner().SetRotation(Blend(Owner().Rotation(), location->Rotation() * FromEuler(rotationOffset), share));
    Owner().SetPosition(Lerp(Owner().Position(), PointBeside(*location, positionOffset), share));
    const Vec3 aim = PointBeside(*target, targetPositionOffset);
    // Follows the move, because the direction to the aim depends on the new position.
    Owner().LookAt(aim);
    Dev::DrawLine(Owner().Position(), aim);
}

void Follower::OnUpdate() {
    if (!target) return;
    const float share = Time::Delta() * t;
    Owner().SetPosition(Lerp(Owner().Position(), target->Position(), share));
    Owner().SetRotation(Blend(Owner().Rotation(), target->Rotation(), share));
}

void FollowTarget::Describe(Fields& fields) {
    fields("isEnable", isEnable)("target", target)("positionOffset", positionOffset)("rotationOffset", rotationOffset);
}

void FollowTarget::OnUpdate() {
    if (!isEnable) return;
    const Quat rotation = target->Rotation() * FromEuler(rotationOffset);
    Owner().SetRotation(rotation);
    // The offset is turned by the combined rotation, so a change to `rotationOffset` also swings
    // the object around the target.
    Owner().SetPosition(target->Position() + rotation * positionOffset);
}

void LookAt::Describe(Fields& fields) {
    fields("location", location)("target", target)("targetPositionOffset", targetPositionOffset);
}

void LookAt::OnLateUpdate() {
    const Vec3 aim = PointBeside(*target, targetPositionOffset);
    Owner().SetPosition(location->Position());
    Owner().LookAt(aim);
}

void Line::OnUpdate() {
    // With the default scale of 0.5 this is the midpoint: x of 2 and 6 gives 4. Since the sum is
    // of world positions, another scale makes the result depend on the distance from the world's
    // origin.
    Owner().SetPosition(scale * (left->Position() + right->Position()));
    Owner().LookAt(right->Position());
    Dev::DrawLine(Owner().Position(), left->Position());
    Dev::DrawLine(Owner().Position(), right->Position());
}

void Triangle::OnUpdate() {
    const Vec3 corner = back->Position();
    // With the corner at the origin, left at (4, 0, 0) and right at (0, 0, 4), the diagonal is (4,
    // 0, 4). The default scale of 0.25 then puts the object at (1, 0, 1).
    const Vec3 diagonal = (left->Position() - corner) + (right->Position() - corner);
    Owner().SetPosition(corner + scale * diagonal);
    Owner().LookAt(corner + diagonal);
    Dev::DrawLine(left->Position(), right->Position());
    for (const Vec3& end : {left->Position(), right->Position()}) {
        Dev::DrawLine(corner, end);
        Dev::DrawLine(corner + scale * (end - corner), Owner().Position());
    }
}

} // namespace Zembra::Korvan
