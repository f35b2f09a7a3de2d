#pragma once

#include "host/render/Camera.h"

namespace Zembra::Korvan {

/// Holds the scene's interface camera, and tells touches on the interface from touches on the ring.
class CameraHelper : public Component {
public:
    /// Absent in a scene that has none.
    static Ref<CameraHelper> GetInstance() { return sCameraHelper; }

    Ref<Camera> uiCamera;

    void Describe(Fields& fields) override { fields("uiCamera", uiCamera); }

    /// Whether a widget would take a press at that point of the screen.
    bool HitUi(Vec2 position) const;

private:
    void OnCreate() override { sCameraHelper = this; }

    static inline Ref<CameraHelper> sCameraHelper;
};

} // namespace Zembra::Korvan
