/*
 * Keeps an object's pose as local position, rotation and scale, and derives the world matrix from
 * them only when it is read. The local setters mark the object and its subtree as moved; the world
 * setters convert into the parent's space and then go through the local ones.
 */
#include "host/scene/SceneObject.h"

#include <glm/matrix.hpp>

namespace Zembra::inline Host {

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit rotations, which the normalizing in
    // `SetLocalRotation` provides.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved) {
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vec4(localPosition, 1);
        // The recursion refreshes every marked ancestor first. So no unmarked object is left below
        // a marked one, and `MarkMoved` relies on that when it stops early at a marked object.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        moved = false;
    }
    return worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // Scaled to nothing, every local point is the same point in the world.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (worldPoint - Position());
}

void SceneObject::MarkMoved() {
    // All below a moved object are marked already.
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

} // namespace Zembra::inline Host
