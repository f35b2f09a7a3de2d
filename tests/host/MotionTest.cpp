/*
 * Runs clips, tweens and physics on small scenes described in JSON and checks where things end up
 * and which messages arrive. The clip tests share a figure whose player starts on its idle, and
 * most of their clips hold the arm at a constant x, so that the arm's position shows the blend
 * weights directly. An Ear on an object records what it is told. Each action is asked for first
 * and shows only after frames have run.
 */
#include "host/animation/ClipPlayer.h"
#include "host/core/Refusal.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "host/tween/Tween.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

// Keeps messages and contacts in one list in order of arrival, a contact under the other object's
// name. The point is that of the latest contact alone.
struct Ear : Component {
    std::vector<std::string> heard;
    Vec3 point{0};

    void OnMessage(const NamedMessage& message) override { heard.push_back(message.name); }
    void OnContact(const Contact& contact) override {
        heard.push_back(contact.other->Name());
        point = contact.point;
    }
};

class ClipTest : public EngineTest {
protected:
    void SetUp() override {
        // The arm's x tells the clips apart: 0 for idle and tick, 1 for jab, 2 for hook, 9 for
        // flinch. The jab is 0.5 s long, which is where its "end" event falls.
        WriteContent("Clips/test.json", R"({"clips": {
            "idle": {"wrap": "Loop", "tracks": [{"path": "arm", "position": [[0, [0, 0]], [1, [0, 0]]]},
                                                {"path": "leg", "position": [[0, [0, 0]]]}]},
            "jab": {"wrap": "ClampForever", "events": [{"time": 0, "name": "start"}, {"time": "end", "name": "end"}],
                    "tracks": [{"path": "arm", "position": [[0, [1, 0]], [0.5, [1, 0]]]}]},
            "hook": {"tracks": [{"path": "arm", "position": [[0, [2, 0]], [1, [2, 0]]]}]},
            "tick": {"wrap": "Loop", "events": [{"time": 0.01, "name": "tick"}],
                     "tracks": [{"path": "arm", "position": [[0, [0, 0]], [0.04, [0, 0]]]}]},
            "flinch": {"layer": 5, "mask": "arm", "tracks": [{"path": "arm", "position": [[0, [9, 0]], [1, [9, 0]]]},
                                                             {"path": "leg", "position": [[0, [9, 0]]]}]}}})");
        const auto figure = Place(R"({"components": {"ClipPlayer": {"sets": ["Clips/test"], "autoplay": "idle"}},
                                      "children": [{"name": "arm"}, {"name": "leg"}]})");
        player = figure->GetComponent<ClipPlayer>();
        ear = figure->AddComponent<Ear>();
    }

    float X(const char* bone) const { return player->Owner().FindChild(bone)->LocalPosition().x; }

    Ref<ClipPlayer> player;
    Ref<Ear> ear;
};

using DamagedClipTest = EngineTest;

TEST_F(DamagedClipTest, ADamagedModelOfClipsEndsTheRunByNameAndLeavesThePlayerWithoutClips) {
    // The file stops before the 12 bytes of a GLB header are complete, so the clips' source cannot
    // be loaded.
    WriteContent("Models/Cut.glb", "glTF\x02\x00\x00\x00");
    WriteContent("Clips/cut.json", R"({"source": "Models/Cut", "clips": {"idle": {"wrap": "Loop"}}})");
    const auto figure = Place(R"({"components": {"ClipPlayer": {"sets": ["Clips/cut"], "autoplay": "idle"}}})");
    RunFrames();

    EXPECT_THAT(Refusal::Reason(), Optional(HasSubstr("Cut.glb")));
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_THAT(figure->GetComponent<ClipPlayer>()->sets, IsEmpty());
    // With its sets emptied, the player finds nothing to autoplay and reports that as well.
    EXPECT_THAT(TakeFaults(), Contains(HasSubstr("no clip \"idle\"")));
}

TEST_F(ClipTest, AClampedClipFadesInHoldsItsEndAndIsNotRestarted) {
    player->CrossFade("jab", 0.4f);
    RunFor(0.1f);
    // A quarter of the 0.4 s fade has passed, so the arm stands at 0.25 * 1 + 0.75 * 0.
    EXPECT_NEAR(X("arm"), 0.25f, 1e-3f);
    // Asking again for the clip that is playing must not rewind it; a restart would add a second
    // "start" and "end" to the list.
    player->CrossFade("jab");
    RunFor(2);
    EXPECT_TRUE(player->IsPlaying("jab"));
    EXPECT_FALSE(player->IsPlaying("idle"));
    EXPECT_THAT(ear->heard, ElementsAre("start", "end"));
}

TEST_F(ClipTest, AClipAskedForWhileItFadesOutPlaysAgainWithoutAJump) {
    player->Play("jab");
    RunFor(0.6f);
    player->CrossFade("idle");
    RunFor(0.15f);
    player->CrossFade("jab");
    RunFrames();
    // The arm was about halfway between the jab's 1 and the idle's 0 when the jab was asked for
    // again. The new fade must set out from there, though the jab itself runs from its beginning
    // and sends both events anew.
    EXPECT_NEAR(X("arm"), 0.5f, 0.05f);
    RunFor(1);
    EXPECT_THAT(ear->heard, ElementsAre("start", "end", "start", "end"));
}

TEST_F(ClipTest, RunsOfOtherClipsPastTheBoundHandTheirWeightToTheRestAndEndWithThem) {
    player->mostFadingRuns = 1;
    player->CrossFade("jab", 0.4f);
    RunFor(0.2f);
    player->CrossFade("hook", 0.4f); // The idle, as faint as the jab, hands its half to it.
    RunFor(0.2f);
    EXPECT_EQ(player->RunCount(), 2U);
    // At half of the second fade the jab, now carrying the idle's weight too, gives 0.5 * 1 and
    // the hook 0.5 * 2. Had the idle kept its share at x = 0, the sum would be 0.25 + 1 = 1.25.
    EXPECT_NEAR(X("arm"), 1.5f, 0.05f);
    RunFor(0.25f);
    EXPECT_FALSE(player->IsPlaying("jab"));
    EXPECT_NEAR(X("arm"), 2, 1e-3f);
}

TEST_F(ClipTest, AClipCutShortByAnotherActionSendsNoEnd) {
    player->Play("jab");
    // Stops 0.1 s short of the jab's end, so that the end could only be reached while the jab
    // fades out.
    RunFor(0.4f);
    player->CrossFade("hook");
    RunFor(0.5f);
    EXPECT_THAT(ear->heard, ElementsAre("start"));
}

TEST_F(ClipTest, ALongFrameSendsEveryEventItStepsOver) {
    player->Play("tick");
    // The clip loops every 0.04 s, so its event at 0.01 falls at 0.01, 0.05 and 0.09 within this
    // single frame.
    engine->RunFrame(0.1f);
    EXPECT_THAT(ear->heard, ElementsAre("tick", "tick", "tick"));
}

TEST_F(ClipTest, AHigherLayerMovesOnlyItsMaskAndGivesWayAtItsEnd) {
    player->Play("flinch");
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(X("arm"), 9);
    // The clip has a track for the leg too, but its mask admits only the arm.
    EXPECT_FLOAT_EQ(X("leg"), 0);
    // Now 1.1 s have passed and the clip of 1 s is over, which gives the arm back to the idle
    // below.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(X("arm"), 0);

    player->CrossFade("nonesuch");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("nonesuch")));
    EXPECT_TRUE(player->IsPlaying("idle"));
}

TEST_F(ClipTest, APlayerThatPosesOnlyToBeDrawnShowsAtEachDrawnFrameWhatOneThatPosesAlwaysShows) {
    // Only sway moves the leg, so a change to reach also shows what becomes of a bone the new clip
    // has no track for.
    WriteContent("Clips/sway.json", R"({"clips": {
        "sway": {"wrap": "Loop", "tracks": [{"path": "arm", "position": [[0, [0, 0, 0]], [1, [4, 0, 0]]]},
                                            {"path": "leg", "position": [[0, [0, 0, 0]], [1, [0, 2, 0]]]}]},
        "reach": {"tracks": [{"path": "arm", "position": [[0, [1, 0, 0]], [0.5, [3, 0, 0]]]}]}}})");
    const auto figure = [&](bool putsOff) {
        return Place(R"({"children": [{"name": "arm"}, {"name": "leg"}], "components": {"ClipPlayer":
                         {"sets": ["Clips/sway"], "autoplay": "sway", "posesOnlyToBeDrawn": )" +
                     std::string(putsOff ? "true" : "false") + "}}}")
            ->GetComponent<ClipPlayer>();
    };
    const Ref<ClipPlayer> always = figure(false), putOff = figure(true);
    const auto pose = [](const ClipPlayer& of) {
        return std::pair(of.Owner().FindChild("arm")->LocalPosition(), of.Owner().FindChild("leg")->LocalPosition());
    };
    // Each comes a few frames after the last drawn one: fades, cuts, and starts from what was held.
    const std::function<void(ClipPlayer&)> actions[] = {[](ClipPlayer& each) { each.CrossFade("reach", 0.3f); },
                                                        [](ClipPlayer& each) { each.Stop("reach"); },
                                                        [](ClipPlayer& each) { each.StopAll(); },
                                                        [](ClipPlayer& each) { each.CrossFade("sway", 0.4f); },
                                                        [](ClipPlayer& each) { each.Play("reach"); },
                                                        [](ClipPlayer& each) { each.CrossFade("sway", 0.2f); }};
    RunFrames(3);
    // Nothing has been drawn yet, so the bones of the one that puts off have not followed;
    // otherwise the comparisons below would prove nothing.
    EXPECT_NE(pose(*putOff), pose(*always));
    for (const auto& act : actions) {
        act(*always);
        act(*putOff);
        RunFrames(5);
        // Drawing is what makes the putting-off player pose, so it must come before the
        // comparison.
        Renderer::DrawFrame();
        EXPECT_EQ(pose(*putOff), pose(*always));
        RunFrames(3);
    }
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, AFastFistTouchesOnceAndNeverItsOwnSide) {
    const auto ball = [this](const std::string& name, const std::string& layer, const std::string& x) {
        return Place(R"({"name": ")" + name + R"(", "layer": ")" + layer + R"(", "position": [)" + x +
                     R"(, 0], "components": {"SphereCollider": {"radius": 0.05}}})");
    };
    const auto fist = ball("fist", "Player1", "-3");
    const auto ownHead = ball("own", "Player1", "-1")->AddComponent<Ear>();
    const auto head = ball("head", "Player2", "0.17")->AddComponent<Ear>();
    // Covers 6 units in 0.3 s, at 60 frames a second about 0.33 a frame. The balls overlap along
    // only 0.2 of that path, so testing positions frame by frame could miss the hit.
    Tween::MoveTo(*fist, {3, 0, 0}, 0.3f);
    RunFor(0.3f);
    EXPECT_THAT(head->heard, ElementsAre("fist"));
    // The head's near surface lies at 0.17 - 0.05 = 0.12.
    EXPECT_NEAR(head->point.x, 0.12f, 0.06f);
    EXPECT_THAT(ownHead->heard, IsEmpty());

    // At 0.08 from the head's centre the two overlap, as their radii add up to 0.1. Having parted
    // in between, they touch anew, and resting there for a second counts once.
    fist->SetPosition({0.17f, 0.08f, 0});
    RunFor(1);
    EXPECT_THAT(head->heard, ElementsAre("fist", "fist"));
}

TEST_F(PhysicsTest, AStruckBagSwingsFromItsJointAndSettles) {
    const auto bag = Place(R"({"position": [0, 2, 0], "components": {
        "CapsuleCollider": {"center": [0, -1, 0], "radius": 0.2, "reach": [0, 0.3, 0]},
        "RigidBody": {"mass": 40, "damping": 0.6}, "Joint": {}}})");
    const auto fist = Place(R"({"position": [0, 1, -1], "components": {"SphereCollider": {"radius": 0.1}}})");
    // Measures how far the point one unit below the joint, the capsule's centre, has moved along
    // z.
    const auto swing = [&] { return bag->ToWorld({0, -1, 0}).z; };
    // The fist vanishes when its move ends, so that it does not stand in the way of the bag
    // swinging back.
    Tween::MoveTo(*fist, {0, 1, 0}, 0.15f, Ease::Linear, [fist] { fist->Destroy(); });
    RunFor(0.5f);
    EXPECT_GT(swing(), 0.08f);
    RunFor(12);
    EXPECT_NEAR(swing(), 0, 0.01f);
    EXPECT_LT(glm::distance(bag->Position(), Vec3(0, 2, 0)), 0.02f);
}

TEST_F(PhysicsTest, AWallStopsRaysAndAMoverOfNoSizeSlidesAlongIt) {
    Place(R"({"position": [0, 0, 3.5], "components": {"BoxCollider": {"size": [20, 4, 1], "solid": true}}})");
    const auto hit = Physics::Raycast({0, 0, 0}, Axis::forward);
    ASSERT_TRUE(hit);
    // The wall is 1 thick around z = 3.5, so its near face is at 3.
    EXPECT_NEAR(hit->distance, 3, 0.02f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Axis::forward, 10, LayerMask::Of(Layer::UI)));

    const auto walker = Place(R"({"components": {"CharacterMover": {"radius": 0, "height": 0}}})");
    // Unhindered, the steps would add up to (2, 0, 5). The wall takes away only the part that goes
    // into it, so x still reaches 2.
    for (int step = 0; step < 100; ++step) walker->GetComponent<CharacterMover>()->Move({0.02f, 0, 0.05f});
    EXPECT_LT(glm::distance(walker->Position(), Vec3(2, 0, 3)), 0.05f);
}

} // namespace
} // namespace Zembra
