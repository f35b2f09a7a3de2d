#pragma once

#include "host/scene/Component.h"

namespace Zembra {

/// Is placed once, at its start, behind a target, looking down at it; from then on it draws its line of sight as a
/// debug ray.
class CameraFollow : public Component {
public:
    Ref<SceneObject> target;
    float distance = 1;
    float viewAngle = 20;                                     ///< Degrees below the horizon.
    float zoomSpeed = 0.5f, movingSpeed = 1, rotateSpeed = 1; ///< A layout may set these; they have no effect.

    void Describe(Fields& fields) override {
        fields("target", target)("distance", distance)("viewAngle", viewAngle);
        fields("zoomSpeed", zoomSpeed)("movingSpeed", movingSpeed)("rotateSpeed", rotateSpeed);
    }

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Draws its object's axes as debug rays: right in red, up in green, forward in blue.
class CameraDebug : public Component {
    void OnUpdate() override;
};

} // namespace Zembra
