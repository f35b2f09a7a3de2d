#include "host/render/Camera.h"

#include "host/core/Screen.h"
#include "host/scene/Roster.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Zembra::inline Host {
namespace {

const Registered<Camera, BlurEffect> registered;

} // namespace

Ref<Camera> Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* camera : Roster<Camera>::All()) {
        if (camera->main) return camera;
        if (!fallback && !camera->orthographic && !camera->target) fallback = camera;
    }
    return fallback;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Roster<Camera>::Snapshot();
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& each) { return std::pair(!each->target, each->depth); });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic)("fieldOfView", fieldOfView)("orthographicSize", orthographicSize);
    fields("nearClip", nearClip)("farClip", farClip)("depth", depth)("clear", clear)("background", background);
    fields("layers", layers)("viewport", viewport)("main", main)("onlyBelow", onlyBelow)("lensShift", lensShift);
}

Rect Camera::ScreenRect() const {
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

Vec2 Camera::HalfExtent() const {
    const float growth = target ? 1 : Screen::Height() / Screen::designSize.y;
    const float halfHeight = growth * (orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2));
    const Rect area = ScreenRect();
    return {halfHeight * area.width / area.height, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    const Vec2 share = Vec2(local) / (HalfExtent() * (orthographic ? 1 : local.z));
    const Rect area = ScreenRect();
    return {area.Center() + (share / 2.0f + lensShift) * area.Size(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Rect area = ScreenRect();
    const Vec2 share = ((Vec2(point) - area.Center()) / area.Size() - lensShift) * 2.0f;
    const Vec3 local(share * HalfExtent() * (orthographic ? 1 : point.z), point.z);
    return Owner().Position() + Owner().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent() * (orthographic ? 1 : nearClip);
    const Mat4 centred = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return glm::translate(Mat4(1), Vec3(lensShift * 2.0f, 0)) * centred;
}

void Camera::OnEnable() {
    Roster<Camera>::Join(this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(this);
}

} // namespace Zembra::inline Host
