/*
 * Vector, colour and rotation helpers over glm, with angles in degrees. Blends clamp `t` and so
 * never overshoot their ends, and vectors too short to have a direction are caught by `Normalized`
 * before anything divides by their length.
 */
#include "host/core/Math.h"

#include <cmath>

namespace Zembra::inline Host {
namespace {

constexpr float shortestDirection = 1e-5f;

float WrapDegrees(float degrees) {
    // -90 becomes -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle rounds to 360 itself, which has to read as 0.
    return wrapped > 359.9999f ? 0 : wrapped;
}

} // namespace

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > shortestDirection ? vector / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    // The lengths cancel out, so neither vector need be normalized, and the result stays accurate
    // near 0 and 180, where an arc cosine does not.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost turn applies first: z, then x, then y. `ToEuler` relies on this order.
    return AngleAxis(degrees.y, Axis::up) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis: 1 when it is level, 0 when x is 90 and it
    // points straight down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` that is zero or parallel to `forward` gives no sideways direction, so one is found
    // without it.
    if (right == Vec3(0)) right = std::abs(forward.y) > 0.99f ? Axis::right : Normalized(glm::cross(Axis::up, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

} // namespace Zembra::inline Host
