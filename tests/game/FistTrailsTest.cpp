/*
 * Swings a boxer's two fists and counts the triangles their ribbons draw. A clip start travels
 * through the EventManager to the trail controller, which lets the ribbons show, while Ignite
 * changes their material and limits directly. The scene holds nothing else that draws, so the
 * triangle count of a frame measures the length of the ribbons.
 */
#include "framework/Events/EventManager.h"
#include "game/Animation/BoxerTrailController.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

/// A boxer's two fists with their ribbons, before a camera, swung fast enough for the ribbons to show.
class FistTrails : public EngineTest {
protected:
    FistTrails() {
        const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
        camera->Owner().SetPosition({0, 1.5f, -3});
        boxer = Place(R"({"name": "boxer", "children": [
            {"name": "leftTrail", "template": "Effects/FistTrail", "position": [-0.3, 1.5, 0]},
            {"name": "rightTrail", "template": "Effects/FistTrail", "position": [0.3, 1.5, 0]}],
          "components": {"BoxerTrailController": {"leftTrail": "leftTrail", "rightTrail": "rightTrail",
            "fireMaterial": "Materials/fx_fire_trail", "fireColor": "#ffa238ff", "fireWidth": 0.34,
            "fireMinSpeed": 0.5}}})");
        trails = boxer->GetComponent<BoxerTrailController>();
        // One frame passes before a test posts an event or calls the controller.
        RunFrames(1);
    }

    void ClipStarts() {
        // The controller hears of the clip through this event. It names a left hook, yet both
        // ribbons are expected to show.
        EventManager::GetInstance().Post<BoxerAnimationListener::BoxerAnimationEvent>(
            {{}, Strategy::attack_hook_left, boxer, true});
    }

    /// The triangles of both ribbons after half a second of swinging at 4.8 m/s.
    int Swing() {
        for (int frame = 0; frame < 30; ++frame) {
            for (const char* fist : {"leftTrail", "rightTrail"}) {
                const Ref<SceneObject> moving = boxer->FindChild(fist);
                // 0.08 m in each frame at 60 frames a second is 4.8 m/s, above the ribbons' lower
                // limit both with fire (0.5) and without (1.6). The direction alternates, so the
                // fists end where they began.
                moving->SetPosition(moving->Position() + Vec3(0, frame % 2 ? 0.08f : -0.08f, 0));
            }
            RunFrames(1);
        }
        // The count covers the whole frame, not a single ribbon.
        return Renderer::DrawFrame().triangles;
    }

    Ref<SceneObject> boxer;
    Ref<BoxerTrailController> trails;
};

TEST_F(FistTrails, EveryClipStartLetsThemCoverTheLastThirdOfASecondAlsoWhenTheyBurn) {
    EXPECT_EQ(Swing(), 0) << "Nothing shows before a clip starts.";
    // Two ribbons with two triangles for each of 18 steps make 72. The swing lasts 30 frames, so a
    // ribbon that kept its whole path would give clearly more. The tolerance of 4 is one step on
    // both.
    constexpr int bothForAThirdOfASecond = 2 * 2 * 18;
    ClipStarts();
    EXPECT_NEAR(Swing(), bothForAThirdOfASecond, 4);

    trails->Ignite(true);
    const Ref<RibbonTrail> left = boxer->FindChild("leftTrail")->GetComponent<RibbonTrail>();
    EXPECT_EQ(left->width, 0.34f);
    // A new clip start, since each measured swing is to follow one.
    ClipStarts();
    EXPECT_NEAR(Swing(), bothForAThirdOfASecond, 4) << "Fire changes their look, not their length.";

    trails->Ignite(false);
    // Putting out the fire must undo fireWidth and fireMinSpeed, or the plain ribbon would stay
    // wide and show at slow movements.
    EXPECT_EQ(left->width, 0.17f);
    EXPECT_EQ(left->minSpeed, 1.6f);
}

} // namespace
} // namespace Zembra::Korvan
