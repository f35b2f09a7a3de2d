#pragma once

#include "host/render/Texture.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Shows a texture, such as a camera's target, in a small debug window.
class Thumbnail : public Component {
public:
    std::shared_ptr<Texture> renderTexture;
    Vec2 position{0}, size{0}; ///< In shares of the screen, from its upper left.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDebugGui() override;

    Rect windowRect;
};

} // namespace Zembra::Korvan
