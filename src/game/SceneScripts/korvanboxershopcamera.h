#pragma once

#include "host/render/Camera.h"

namespace Zembra::Korvan {

/// Keeps the `Anchor` of its object bound to a camera.
class korvanboxershopcamera : public Component {
public:
    Ref<Camera> camera;

    void Describe(Fields& fields) override { fields("camera", camera); }

private:
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
