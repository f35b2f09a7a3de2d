#pragma once

#include "game/Animation/BoxerAnimationListener.h"
#include "host/render/ParticleSystem.h"
#include "host/render/RibbonTrail.h"

#include <optional>

namespace Zembra::Korvan {

/// Lets the ribbons behind a boxer's fists flare up whenever a clip of either boxer announces its start.
class BoxerTrailController : public Component {
public:
    Ref<RibbonTrail> leftTrail, rightTrail; ///< Either may be left out.

    Ref<ParticleSystem> leftFire, rightFire; ///< Flames about the fists, emitting only during a rage punch.

    /// How the ribbons look while he throws his rage punch. Without a material they stay as they are.
    std::shared_ptr<Material> fireMaterial;
    Color fireColor;
    float fireWidth = 0.3f;
    float fireMinSpeed = 0.8f;

    void Describe(Fields& fields) override;

    /// Turns the ribbons to fire and back.
    void Ignite(bool isOn);

private:
    struct Look {
        std::shared_ptr<Material> material;
        Color color;
        float width = 0;
        float minSpeed = 0;
    };

    void OnStart() override;
    void OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event);

    std::optional<Look> ordinary; ///< What fire has replaced, while it burns.
};

} // namespace Zembra::Korvan
