#pragma once

#include "host/scene/Component.h"

namespace Zembra {

/// Stays at a fixed offset from its target and turns with it. Without a target it stays where it is.
class FollowerCamera : public Component {
public:
    Ref<SceneObject> target;
    Vec3 targetPositionOffset{0}; ///< In the camera's turned frame.
    Vec3 targetRotationOffset{0}; ///< Euler angles, in the target's frame.

    void Describe(Fields& fields) override;

    /// Leaves a link to this camera on the target.
    void InitTarget();

private:
    void OnStart() override { InitTarget(); }
    void OnUpdate() override;
};

/// The link from a followed object back to its camera.
class FollowerCameraTarget : public Component {
public:
    Ref<FollowerCamera> followerCamera;
};

} // namespace Zembra
