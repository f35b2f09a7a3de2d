#include "framework/Cameras/CameraShake.h"
#include "framework/Cameras/CameraSwitcher.h"
#include "framework/Cameras/FollowerCamera.h"
#include "host/render/DrawList.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using Cameras = EngineTest;

TEST_F(Cameras, AFollowersOffsetTurnsWithTheTargetAndItsOwnAngle) {
    Place(R"({"name": "boxer", "position": [1, 0, 0], "rotation": [0, 60, 0]})");
    const Ref<SceneObject> camera = Place(R"({"name": "camera", "components": {"FollowerCamera": {
        "target": "/boxer", "targetPositionOffset": [0, 2, -3], "targetRotationOffset": [0, 30, 0]}}})");
    RunFrames();
    EXPECT_LT(glm::distance(camera->Position(), Vec3(-2, 2, 0)), 1e-4f);
    EXPECT_LT(glm::distance(camera->Forward(), Axis::right), 1e-4f);
}

TEST_F(Cameras, AShakeStaysWithinItsRadiusAndEndsAtRest) {
    const Ref<SceneObject> rest = Place(R"({"name": "rest", "position": [0, 0, -5]})");
    Place(R"({"name": "boxer"})");
    const Ref<SceneObject> camera =
        Place(R"({"name": "camera", "components": {"CameraShake": {"location": "/rest", "target": "/boxer"}}})");
    camera->GetComponent<CameraShake>()->SetShake(1);
    for (int i = 0; i < 59; ++i) {
        RunFrames();
        const float jitter = glm::distance(camera->Position(), rest->Position());
        EXPECT_TRUE(jitter > 0 && jitter <= 0.7f) << jitter;
    }
    RunFrames(3);
    EXPECT_EQ(camera->Position(), rest->Position());
    EXPECT_LT(glm::distance(camera->Forward(), Axis::forward), 1e-4f);
}

TEST_F(Cameras, ASwitchLeavesOneCameraOnBesideTheIgnoredOnes) {
    const Ref<SceneObject> rig = Place(R"({"name": "rig",
        "components": {"CameraSwitcher": {"cameras": ["wide", "close", "map"], "ignoreCameras": ["map"]}},
        "children": [{"name": "wide", "components": {"Camera": {}}}, {"name": "map", "components": {"Camera": {}}},
                     {"name": "close", "active": false, "components": {"Camera": {}}}]})");
    const Ref<CameraSwitcher> switcher = rig->GetComponent<CameraSwitcher>();
    const auto active = [&] {
        std::string names;
        for (const Ref<SceneObject>& camera : switcher->cameras)
            names += camera->IsActive() ? camera->Name() + " " : "";
        return names;
    };
    switcher->Switch("close");
    EXPECT_EQ(active(), "close map ");
    switcher->Active("map", false);
    EXPECT_EQ(active(), "close ");
}

TEST_F(Cameras, DebugRaysAreDrawnForTheirOwnFrameOnly) {
    const Ref<SceneObject> camera = Place(R"({"components": {"Camera": {}, "DebugLineView": {}}})");
    const Ref<SceneObject> axes = Place(R"({"position": [1, 1, 5], "components": {"CameraDebug": {}}})");
    const auto triangles = [&] { return DrawList(*camera->GetComponent<Camera>()).LooseVertices().size() / 3; };
    RunFrames(5);
    EXPECT_EQ(triangles(), 3U * 2);
    axes->SetActive(false);
    RunFrames();
    EXPECT_EQ(triangles(), 0U);
}

} // namespace
} // namespace Zembra
