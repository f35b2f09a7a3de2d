#include "framework/Animations/IkHelper.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

class ArmIkTest : public EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ArmIkTest, TheHandGoesAsNearToTheTargetAsTheArmAllows) {
    Place(R"({"name": "Rig", "children": [
        {"name": "upper", "position": [0, 1, 0], "children": [
            {"name": "fore", "position": [0.3, 0, 0], "children": [{"name": "hand", "position": [0.4, 0, 0]}]}]},
        {"name": "elbow", "position": [0, 0, 0.2]},
        {"name": "target", "position": [0, 1, 0.5]},
        {"name": "solver", "components": {")" +
          GetParam() + R"(": {"transition": 0, "upperArm": "upper",
            "foreArm": "fore", "hand": "hand", "elbowTarget": "elbow", "target": "target"}}}]})");
    const auto distance = [](const char* name, Vec3 point) {
        return glm::distance(SceneObject::Find(name)->Position(), point);
    };
    constexpr float tolerance = 2e-3f;

    RunFrames();
    EXPECT_LT(distance("hand", {0.7f, 1, 0}), tolerance);

    SceneObject::Find("solver")->GetComponent<ArmIk>()->transition = 1.5f;
    RunFrames();
    EXPECT_LT(distance("hand", {0, 1, 0.5f}), tolerance);
    EXPECT_LT(distance("fore", {0, 0.76f, 0.18f}), tolerance) << "the sides are 3, 4 and 5, with the elbow down";

    SceneObject::Find("target")->SetPosition({0, 1, 5});
    RunFrames();
    EXPECT_LT(distance("hand", {0, 1, 0.7f}), tolerance);
    EXPECT_EQ(SceneObject::Find("hand")->Path(), "Rig/upper/fore/hand");

    SceneObject::Find("target")->SetPosition({0, 1, 0});
    RunFrames();
    EXPECT_LT(distance("hand", {0, 1, 0}), 0.7f + tolerance);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ArmIkTest, ::testing::Values("IkHelper", "IkHumanHelper"));

} // namespace
} // namespace Zembra
