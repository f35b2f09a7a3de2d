#pragma once

#include "host/render/Drawable.h"
#include "host/render/Material.h"

namespace Zembra::inline Host {

/// A ribbon along the path that its object has just taken, tapering and fading towards its tail. It shows nothing
/// until it is started. The texture's u runs from head to tail.
class RibbonTrail : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// Lets the trail grow, within `fadeInSeconds`, to cover the last `lengthSeconds` of game time.
    void StartTrail(float lengthSeconds, float fadeInSeconds);

    std::shared_ptr<Material> material; ///< Drawn unlit.
    float width = 0.15f;
    Color color;
    float minSpeed = 0; ///< The ribbon is clear where its object moved slower than this, and full at twice the speed.

private:
    struct Sample {
        Vec3 position;
        double time;
        float strength;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<Sample> samples; ///< Oldest first.
    float length = 0;
    float targetLength = 0;
    float growth = 0; ///< Seconds of length for each second.
};

} // namespace Zembra::inline Host
