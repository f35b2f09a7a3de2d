/*
 * Sets up a moment of a bout by writing positions, health and settings straight into the boxers,
 * lets simulated time run, and reads back where they stand and which strategies and events were
 * recorded. In the Ring tests Enter comes first, and its type arguments choose the controllers, so
 * a computer boxer acts by itself while the other is driven by the test. The Look tests at the end
 * need no bout: they place a model from a template and inspect its parts after some frames.
 */
#include "Ring.h"
#include "game/Ai/AIBoxerController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Data/PrefKeys.h"
#include "host/prefs/Prefs.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;
using namespace BoxerUtils;
using enum Strategy;

TEST_F(Ring, BoxersWalkBackToFightingDistanceButNotOutOfTheirGuard) {
    Enter();
    GameEvent::Post(GameEvent::RoundStart);
    // Half a second at 0.3 m/s is 0.15, which takes red from -0.3 to -0.45 while blue starts
    // nothing.
    red->Owner().SetPosition({-0.3f, 1.05f, 0});
    RunFor(0.5f);
    EXPECT_NEAR(red->Owner().Position().x, -0.45f, 0.01f) << "the one nearer the centre backs away, at 0.3 m/s";
    EXPECT_THAT(Started(red), Each(walk_back));
    EXPECT_THAT(Started(blue), IsEmpty());

    // Now the gap is too wide and red holds his guard, so it is blue who has to walk in until 1.2
    // is left.
    red->Owner().SetPosition({-1.4f, 1.05f, 0});
    red->Block();
    RunFor(4);
    EXPECT_NEAR(Gap(), 1.2f, 0.02f);
    EXPECT_THAT(Started(blue), Contains(walk_front));
    EXPECT_TRUE(red->IsBlock());
}

TEST_F(Ring, AClinchHealsItsWinnerOnceAndPushesBothApart) {
    Enter();
    Prefs::SetInt(PrefKeys::T_HpSt, 1);
    // Equal and low health for both, so that a gain shows at once whose it is and is not cut off
    // by a maximum.
    red->boxerInfo->currentHealth = blue->boxerInfo->currentHealth = 10;
    red->Clinch();
    RunFor(2);
    EXPECT_NEAR(Gap(), 0.452f, 1e-3);
    // Two results arrive for one clinch and the first one counts: red gains 30 * 0.8 = 24 and ends
    // at 34, and the failure after it gives blue nothing.
    GameEvent::Post(GameEvent::ClinchSuccess);
    GameEvent::Post(GameEvent::ClinchFailed);
    EXPECT_FLOAT_EQ(red->boxerInfo->currentHealth, 10 + 30 * 0.8f);
    EXPECT_FLOAT_EQ(blue->boxerInfo->currentHealth, 10);
    EXPECT_FALSE(red->isEnable || blue->isEnable);
    // Both are disabled while they are pushed from 0.452 to more than 1.1 apart, and can act again
    // once that is over.
    RunFor(1.1f);
    EXPECT_TRUE(red->isEnable && blue->isEnable);
    EXPECT_GT(Gap(), 1.1f);
    EXPECT_THAT(Taken(red), IsEmpty());
}

TEST_F(Ring, TheBellEndsAClinchInTheCornersAndLeavesBothDisabled) {
    Enter();
    Prefs::SetInt(PrefKeys::T_HpSt, 1);
    blue->Clinch();
    RunFor(0.1f);
    GameEvent::Post(GameEvent::ClinchFailed);
    // The bell comes with no time between it and the clinch's result, so the pushing apart has not
    // yet run its course. The two seconds that follow outlast the 1.1 after which the clinch test
    // finds both enabled again, so a leftover step of it would show here as an enabled boxer or
    // one out of his corner.
    GameEvent::Post(GameEvent::RoundOver);
    RunFor(2);
    EXPECT_EQ(blue->Owner().Position(), Vec3(-2.3f, 1.05f, 2.3f));
    EXPECT_EQ(red->Owner().Position(), Vec3(2.3f, 1.05f, -2.3f));
    EXPECT_FALSE(red->isEnable || blue->isEnable);
}

TEST_F(Ring, TheFallenBoxerFollowsTheGetUpBarFromEmptyToFull) {
    Enter();
    // The fallen boxer has to be named before the event goes out, as the poses are then expected
    // of him.
    KorvanGameInfo::GetInstance().recover = red;
    GameEvent::Post(GameEvent::RecoverStart, 1);
    // Each pose is expected from a progress inside its stage, not at the exact border; 0.85 and
    // 0.95 share one pose, and a full bar gives the normal stance.
    const std::pair<float, Strategy> stages[] = {{0, clinch_recover_00},     {0.3f, clinch_recover_01},
                                                 {0.6f, clinch_recover_02},  {0.85f, clinch_recover_04},
                                                 {0.95f, clinch_recover_04}, {1, idle_normal}};
    for (const auto& [progress, pose] : stages) {
        // Checked before the new progress is set, so recovery must still be running after 0.95,
        // and only the full bar of the last row may end it.
        EXPECT_TRUE(BoxerRecover::GetInstance().started);
        BoxerRecover::GetInstance().progress = progress;
        RunFor(1);
        EXPECT_TRUE(red->IsPlaying(pose)) << progress;
    }
    EXPECT_FALSE(BoxerRecover::GetInstance().started);
}

TEST_F(Ring, TwoComputerBoxersKeepTradingPunchesAtArmsLengthInsideTheRopes) {
    Enter<AIBoxerController, AIBoxerController>();
    GameEvent::Post(GameEvent::RoundStart);
    std::vector<Strategy> seen;
    // Eighteen spells of 100 ticks of 0.1 seconds make three minutes of boxing.
    for (int spell = 0; spell < 18; ++spell) {
        actions.clear();
        for (int tick = 0; tick < 100; ++tick) {
            // Repeated before every tick, so that nothing which Reset restores can build up over
            // the three minutes.
            red->boxerInfo->Reset();
            blue->boxerInfo->Reset();
            RunFor(0.1f);
            // These two are assertions rather than expectations: the first tick out of bounds ends
            // the test instead of repeating the failure up to 1800 times.
            ASSERT_THAT(Gap(), AllOf(Gt(1.05f), Lt(1.8f)));
            const Vec3 place = red->Owner().Position();
            ASSERT_LT(std::hypot(place.x, place.z), 2.5f);
        }
        for (const Ref<BoxerController>& boxer : {red, blue}) {
            // The actions were cleared when the spell began, so three to twelve attacks are asked
            // of each boxer in every ten seconds, not on average.
            EXPECT_THAT(Started(boxer), Contains(Truly(IsAttack)).Times(AllOf(Ge(3), Le(12)))) << "in ten seconds";
        }
        EXPECT_GE(Taken(red).size() + Taken(blue).size(), 2U);
        // Kept across the spells because a dodge or a walk is asked for only once in the whole
        // bout.
        for (const BoxerEvent& action : actions) seen.push_back(action.strategy);
    }
    EXPECT_THAT(seen, AllOf(Contains(Truly(IsDodge)), Contains(Truly(IsWalk))));
}

TEST_F(Ring, TheComputerAnswersEachPunchWithItsOwnGuardOrDodge) {
    Enter<BoxerController, AIBoxerController>();
    // The answers are compared as whole sets, so a single punch of blue's own among them would
    // fail the test.
    blue->boxerInfo->boxer->ATK_AI = 0;
    blue->boxerInfo->boxer->DEF_AI = 1;
    red->Owner().SetPosition({-2.5f, 1.05f, 0});
    // The two punches ending in _down are answered by a dodge alone; the others have one guard and
    // one dodge.
    const std::pair<Strategy, std::set<Strategy>> answers[] = {
        {attack_jab_left, {block_normal, dodge_left_01}}, {attack_uppercut_right, {block_normal, dodge_right_02}},
        {attack_hook_left, {block_right, dodge_left_03}}, {attack_hook_right, {block_left, dodge_right_03}},
        {attack_hook_left_down, {dodge_left_02}},         {attack_jab_right_down, {dodge_right_02}}};
    for (const auto& [punch, expected] : answers) {
        actions.clear();
        // Equality needs every expected answer to turn up at least once, hence many attempts for
        // each punch.
        for (int attempt = 0; attempt < 400; ++attempt) {
            red->DoStrategy(blue, punch);
            RunFor(0.35f);
            // Puts blue back to idle before the next punch. These idles are recorded too, which is
            // why they are left out of the given answers below.
            blue->DoStrategy(red, idle_normal);
        }
        std::set<Strategy> given;
        for (const Strategy code : Started(blue)) {
            if (!IsIdle(code)) given.insert(code);
        }
        EXPECT_EQ(given, expected) << ClipName(punch);
    }
}

TEST_F(Ring, TheComputerTriesOneClinchForEachFallOfHisHealth) {
    Enter<BoxerController, AIBoxerController>();
    Prefs::SetInt(PrefKeys::T_HpSt, 1);
    blue->boxerInfo->boxer->ATK_AI = 1;
    blue->boxerInfo->canRecover = false;
    // The counts add up over the rows, as the events are not cleared. Health 21 brings no clinch
    // and 20 brings the first; falling on to 15 adds none. Only after rising to 50 does the next
    // fall to 15 bring the second.
    for (const auto& [health, clinches] : {std::pair{21.0f, 0}, {20, 1}, {15, 1}, {50, 1}, {15, 2}}) {
        red->boxerInfo->Reset();
        blue->boxerInfo->currentHealth = health;
        RunFor(3);
        EXPECT_THAT(events, Contains(GameEvent::OppentClinch).Times(clinches)) << health;
        // Settles the clinch before the next row; whatever health it gives is overwritten there.
        GameEvent::Post(GameEvent::ClinchSuccess);
    }
}

using Look = EngineTest;

TEST_F(Look, OfTwoLooksPutOnInOneFrameTheLaterStaysAndLeavesOneHead) {
    const Ref<SceneObject> model = Place(R"({"template": "Boxer/Dressed"})");
    const auto first = KorvanSceneParam::GetDebugPlayer(), second = KorvanSceneParam::GetDebugOpponent();
    // The same tattoo goes on the first look's back and the second's front, so a back left over
    // from the first look would still be active at the end.
    first->boxer->TattoBack = second->boxer->TattoFront = "TattoBack_05";
    second->boxer->TattoBack = "TattoBack_01";
    second->boxer->Hair = "Hair_08";
    second->boxer->HairColor = "255,0,0";
    second->boxer->Locked = true;
    model->GetComponent<InitializerBoxer>()->Init(first);
    model->GetComponent<InitializerBoxer>()->Init(second);
    RunFrames(14);

    std::vector<std::string> worn;
    for (const Ref<SceneObject>& child : model->FindChild(Head)->Children()) worn.push_back(child->Name());
    EXPECT_THAT(worn, UnorderedElementsAre("face", "hair", "mouthache", "beard"));
    const Ref<MeshRenderer> hair = model->FindDescendant("hair")->GetComponent<MeshRenderer>();
    // Colour parts are written from 0 to 255 and become 0 to 1, so "255,0,0" is pure red.
    EXPECT_EQ(hair->SharedMaterial()->color, (Color{1, 0, 0, 1}));
    const RenderBoxer& look = *model->GetComponent<RenderBoxer>();
    EXPECT_FALSE(look.tattooBack->Owner().IsActive());
    EXPECT_TRUE(look.tattooChest->Owner().IsActive());
    EXPECT_EQ(look.trunk->SharedMaterial()->mainTexture->path, second->TrunkTexture());
    EXPECT_EQ(look.targetSmr->SharedMaterial()->name, "boxer_locked");
    EXPECT_EQ(look.targetSmr->SharedMaterial()->mainTexture, look.rt);
}

TEST_F(Look, AnAimedForeArmPointsAtItsTarget) {
    const Ref<SceneObject> model = Place(R"({"template": "Boxer/Rigged", "children": [
        {"name": "mark", "position": [0, 1.5, 2]},
        {"name": "aim", "components": {"IkForeArm": {"target": "mark", "foreArm": "Bip001 L Forearm",
                                                     "hand": "Bip001 L Hand"}}}]})");
    RunFrames();
    const Vec3 elbow = model->FindChild(LForeArm)->Position();
    // Compares directions from the elbow only: the hand has to point at the mark, not reach it.
    EXPECT_LT(Angle(model->FindChild(LHand)->Position() - elbow, Vec3(0, 1.5f, 2) - elbow), 0.1f);
}

} // namespace
} // namespace Zembra::Korvan
