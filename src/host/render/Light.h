#pragma once

#include "host/scene/Component.h"

namespace Zembra::inline Host {

/// Lights the `Lit` materials on its layers. A surface takes the last ambient light and the four strongest others;
/// the strongest directional one is the key, which makes the highlights. Where no light reaches a layer, a studio
/// set-up that follows the camera stands in.
class Light : public Component {
public:
    enum class Type { Directional, Point, Ambient };

    void Describe(Fields& fields) override;

    Type type = Type::Directional; ///< A directional light shines along its object's +z.
    Color color;                   ///< Of an ambient light: what comes from above.
    float intensity = 1;
    float range = 10;                        ///< Where a point light has faded to nothing.
    Color groundColor{0.24f, 0.2f, 0.2f, 1}; ///< Of an ambient light: what comes from below.
    Color rimColor{0.55f, 0.72f, 1, 1};      ///< Of an ambient light: the glow along outlines, whatever the intensity.
    LayerMask layers;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zembra::inline Host
