#pragma once

#include "host/render/Texture.h"
#include "host/scene/Component.h"

namespace Zembra::inline Host {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::forward; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Draws what lies along its object's +z. Screen points are in interface units from the lower left corner.
///
/// `fieldOfView` and `orthographicSize` hold at the design size, and the view grows as the screen does, so that no
/// shape of window cuts off what was framed at 800x480. An orthographic size of 240 makes a unit of the world one
/// interface unit.
class Camera : public Component {
public:
    enum class Clear { Color, Depth, Nothing }; ///< `Color` clears the depth too.

    /// The first live camera that is marked `main`, else the first live perspective one that draws to the screen.
    static Ref<Camera> Main();
    /// The live cameras in the order they draw: those with a target first, then by depth.
    static std::vector<Ref<Camera>> All();

    void Describe(Fields& fields) override;

    /// z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Its viewport in interface units; in pixels where it has a target.
    Rect ScreenRect() const;

    /// From the world to the camera's own space. The object's scale does not count.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    bool orthographic = false;
    float fieldOfView = 60;       ///< Vertical, in degrees.
    float orthographicSize = 240; ///< Half the view's height.
    Vec2 lensShift{0};            ///< Moves what lies straight ahead off the middle, in shares of the view.
    float nearClip = 0.1f;
    float farClip = 200;
    float depth = 0; ///< A higher one draws later.
    Clear clear = Clear::Color;
    Color background = Colors::black;
    LayerMask layers{~LayerMask::Of(Layer::UI, Layer::Backdrop, Layer::GenerateTexture).bits};
    Rect viewport{0, 0, 1, 1}; ///< In shares of the screen or the target.
    bool main = false;
    Ref<SceneObject> onlyBelow; ///< Given one, it sees nothing but that object and what is below it.
    /// Given one, it draws there in place of the screen, and only when what it sees has changed. Not a layout field.
    std::shared_ptr<Texture> target;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the view's width and height: at distance 1, unless it is orthographic.
    Vec2 HalfExtent() const;
};

/// Blurs what the camera on the same object has drawn, while it is enabled.
class BlurEffect : public Component {
public:
    void Describe(Fields& fields) override { fields("iterations", iterations)("blurSpread", blurSpread); }

    int iterations = 3;      ///< 0 leaves the picture sharp.
    float blurSpread = 0.6f; ///< How much wider each iteration reaches than the last, 0 to 1.
};

} // namespace Zembra::inline Host
