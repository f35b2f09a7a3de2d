// Samples of the interface toolkit.
#include "framework/Devs/Dev.h"
#include "host/ui/Anchor.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan::DevScenes {

/// Logs each movement of a finger that landed on its object's hit area.
class DragTest : public Component {
    void OnCreate() override { GetComponent<HitArea>()->dragged.Add(&OnDrag); }

    static void OnDrag(Vec2 delta) { Dev::Log::D(fmt::format("OnDrag:({:.1f}, {:.1f})", delta.x, delta.y)); }
};

/// Makes its object the wider, the further it is to the side of the camera.
class GalleryTest : public Component {
public:
    Ref<SceneObject> uiCamera;

    void Describe(Fields& fields) override { fields("uiCamera", uiCamera); }

private:
    void OnUpdate() override {
        const Vec3 position = Owner().Position();
        Dev::Log::D(fmt::format("({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z));
        GetComponent<Stretch>()->relativeSize.x = std::abs(position.x - uiCamera->Position().x);
    }
};

/// Does nothing: its scene is all layout.
class UiToolkitTest : public Component {};

namespace {
const Registered<DragTest, GalleryTest, UiToolkitTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
