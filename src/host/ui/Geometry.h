#pragma once

#include "host/scene/SceneObject.h"

#include <array>

namespace Zembra::inline Host {

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

inline Rect RectAround(Vec2 center, Vec2 size) {
    return RectBetween(center - size / 2.0f, center + size / 2.0f);
}

/// Larger by `amount` on each side.
inline Rect Grown(const Rect& rect, Vec2 amount) {
    return RectBetween(rect.Min() - amount, rect.Max() + amount);
}

inline Rect Union(const Rect& a, const Rect& b) {
    return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return RectBetween(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

inline bool IsEmpty(const Rect& rect) {
    return !(rect.width > 0 && rect.height > 0);
}

/// The point at shares of the rectangle, from its lower left corner.
inline Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.Min() + rect.Size() * share;
}

/// Anticlockwise from the lower left.
inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), PointIn(rect, {1, 0}), rect.Max(), PointIn(rect, {0, 1})};
}

/// A map from one flat space to another.
struct Affine {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    /// What a matrix does to x and y.
    static Affine Of(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }
    static Affine ScaleAbout(Vec2 center, float scale) { return {{scale, 0}, {0, scale}, center * (1 - scale)}; }

    Vec2 Turned(Vec2 direction) const { return right * direction.x + up * direction.y; }
    Vec2 operator()(Vec2 point) const { return origin + Turned(point); }
    /// The upright rectangle around the mapped one.
    Rect operator()(const Rect& rect) const {
        return RectAround((*this)(rect.Center()), glm::abs(right * rect.width) + glm::abs(up * rect.height));
    }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Turned(inner.right), Turned(inner.up), (*this)(inner.origin)};
    }

    float Determinant() const { return right.x * up.y - right.y * up.x; }
    /// Whether it squashes everything to a line or a point, and so has no inverse.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-8f; }
    Affine Inverse() const {
        Affine inverse{Vec2(up.y, -right.y) / Determinant(), Vec2(-up.x, right.x) / Determinant()};
        inverse.origin = -inverse.Turned(origin);
        return inverse;
    }
};

/// From an object's space to its parent's.
inline Affine LocalAffine(const SceneObject& object) {
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {rotation * Axis::right * scale.x, rotation * Axis::up * scale.y, object.LocalPosition()};
}

} // namespace Zembra::inline Host
