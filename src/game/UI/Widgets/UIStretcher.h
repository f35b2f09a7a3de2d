#pragma once

#include "host/ui/Anchor.h"

namespace Zembra::Korvan {

/// Sets up the `Stretch` on its object from the widget's size on the design screen, at its creation.
class UIStretcher : public Component {
public:
    /// The side of the screen with which the widget grows. `Min` becomes the one that has grown less, for good.
    enum class ScaleType { Width, Height, Min, Both };

    ScaleType scaleType = ScaleType::Min;
    Ref<Camera> uiCamera;
    bool runOnlyOnce = false; ///< It then removes itself, and the stretch applies once.
    int width = 0;
    int height = 0;
    int origScreenWidth = 800;
    int origScreenHeight = 480;
    Vec2 relativeSize{0}; ///< This and `container` are handed on as they are while `Scale` is off.
    Ref<SceneObject> container;
    Ref<Stretch> uiStretch;

    bool Scale() const { return scale; }
    void SetScale(bool value);

    void Set();
    /// In shares of the screen.
    Vec2 GetRelativeSize();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool scale = true;
};

} // namespace Zembra::Korvan
