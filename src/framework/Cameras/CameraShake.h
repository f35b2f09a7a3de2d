#pragma once

#include "host/scene/Component.h"

namespace Zembra {

/// Late in each frame, puts its camera at a rest position, with a jitter while `shake` lasts, and aims it at a target.
class CameraShake : public Component {
public:
    bool started = false;
    float shake = 0;          ///< What is left of the shake.
    float shakeAmount = 0.7f; ///< The jitter's radius, in metres.
    float decreaseFactor = 1; ///< What `shake` loses in a second of game time.
    Ref<SceneObject> location;
    Ref<SceneObject> target;
    Vec3 targetPositionOffset{0}; ///< In the target's turned frame.
    Vec3 targetPosition{0};       ///< The point last aimed at.

    void Describe(Fields& fields) override;

    float Shake() const { return shake; }
    void SetShake(float value);

private:
    void OnLateUpdate() override;
};

} // namespace Zembra
