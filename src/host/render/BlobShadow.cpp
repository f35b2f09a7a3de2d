#include "host/render/BlobShadow.h"

#include "host/core/Scoped.h"
#include "host/render/DrawList.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

const Registered<BlobShadow> registered;

/// Keeps the shadow clear of the floor's own depth.
constexpr float lift = 0.012f;

/// Black, fading from the centre to the rim.
struct ShadowMaterial : Material {
    ShadowMaterial() {
        constexpr int size = 64;
        Image blob(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float reach = glm::length(Vec2(x, y) / (size - 1.0f) * 2.0f - 1.0f);
                blob.At(x, y) = Pixel::Of(Colors::black.WithAlpha(1 - glm::smoothstep(0.0f, 1.0f, reach)));
            }
        }
        blend = Blend::Alpha;
        mainTexture = std::make_shared<Texture>(std::move(blob));
        mainTexture->hasMipmaps = false;
    }
};

} // namespace

void BlobShadow::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("bones", bones)("radius", radius)("opacity", opacity)("spread", spread);
}

void BlobShadow::Draw(DrawList& list) const {
    const float ground = Owner().Position().y;
    const auto drawBelow = [&](const SceneObject& caster) {
        const Vec3 position = caster.Position();
        const float growth = 1 + spread * std::max(position.y - ground, 0.0f);
        const Pixel tint = Pixel::Of(Colors::white.WithAlpha(opacity / growth));
        const auto corner = [&](Vec2 uv) {
            const Vec2 offset = (uv * 2.0f - 1.0f) * radius * growth;
            return LooseVertex{{position.x + offset.x, ground + lift, position.z + offset.y}, uv, tint};
        };
        list.AddQuad(Scoped<ShadowMaterial>(), {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    };

    if (bones.empty()) drawBelow(Owner());
    for (const Ref<SceneObject>& bone : bones) {
        if (bone) drawBelow(*bone);
    }
}

} // namespace Zembra::inline Host
