#pragma once

#include "host/render/Camera.h"

namespace Zembra {

/// Activates one of several camera objects by name.
class CameraSwitcher : public Component {
public:
    std::vector<Ref<SceneObject>> cameras;
    std::vector<Ref<Camera>> ignoreCameras; ///< `Switch` leaves these alone.

    void Describe(Fields& fields) override { fields("cameras", cameras)("ignoreCameras", ignoreCameras); }

    /// Activates those of that name and deactivates the others.
    void Switch(std::string_view cameraName) const;

    static void Active(const Ref<Camera>& camera, bool active) { camera->Owner().SetActive(active); }
    /// Reaches ignored cameras too.
    void Active(std::string_view cameraName, bool active) const;
};

} // namespace Zembra
