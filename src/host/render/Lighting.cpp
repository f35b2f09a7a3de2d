/*
 * Gathers the enabled lights of one layer and turns them into values in the camera's space.
 * Ambient lights overwrite the default sky, ground and rim, so the last one wins; the others are
 * sorted and cut to `mostLights`, then fill `places` and `colors` in step.
 */
#include "host/render/Lighting.h"

#include "host/render/Light.h"
#include "host/scene/Roster.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

constexpr Vec3 studioKeyPlace{-0.45f, 0.65f, -0.6f};
constexpr Vec3 studioKeyColor{0.82f, 0.74f, 0.63f};

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

Lighting::Lighting(const Camera& camera, Layer layer) {
    const Mat4 view = camera.ViewMatrix();
    up = view * Vec4(Axis::up, 0);

    std::vector<const Light*> lights;
    bool isLit = false;
    for (const Light* light : Roster<Light>::All()) {
        if (!light->layers.Has(layer)) continue;
        isLit = true;
        if (light->type == Light::Type::Ambient) {
            sky = Rgb(light->color) * light->intensity;
            ground = Rgb(light->groundColor) * light->intensity;
            rim = Rgb(light->rimColor);
        } else {
            lights.push_back(light);
        }
    }
    // An ambient light alone also counts as lit and keeps this key out. Its direction skips
    // `view`, which is why it follows the camera.
    if (!isLit) {
        places[0] = Vec4(glm::normalize(studioKeyPlace), 0);
        colors[count++] = studioKeyColor;
    }

    // `Directional` is declared before `Point`, so a directional light of 0.1 still precedes a
    // point light of 8.
    std::ranges::stable_sort(lights, {}, [](const Light* light) { return std::pair(light->type, -light->intensity); });
    lights.resize(std::min<std::size_t>(lights.size(), mostLights));
    for (const Light* light : lights) {
        const SceneObject& object = light->Owner();
        // A w of 0 keeps the camera's position out of a direction. A range of 10 gives a point
        // light 0.01.
        places[count] = light->type == Light::Type::Directional
                            ? view * Vec4(-object.Forward(), 0)
                            : Vec4(Vec3(view * Vec4(object.Position(), 1)), 1 / (light->range * light->range));
        colors[count++] = Rgb(light->color) * light->intensity;
    }
}

} // namespace Zembra::inline Host
