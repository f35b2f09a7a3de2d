#pragma once

#include "host/render/Camera.h"

#include <array>

namespace Zembra::inline Host {

/// The lights of one layer as the shader takes them, in a camera's own space.
struct Lighting {
    static constexpr int mostLights = 4;

    Lighting(const Camera& camera, Layer layer);

    Vec3 sky{0.4f, 0.42f, 0.5f};
    Vec3 ground{0.26f, 0.22f, 0.21f};
    Vec3 rim{0.55f, 0.72f, 1};
    Vec3 up; ///< The world's.
    int count = 0;
    /// The direction to a directional light and 0, or a point light's position and 1 / range². The key comes first.
    std::array<Vec4, mostLights> places{};
    std::array<Vec3, mostLights> colors{};
};

} // namespace Zembra::inline Host
