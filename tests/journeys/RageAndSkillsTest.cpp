/*
 * Plays bouts to check rage punches, knock-downs and skills, on the boxers' state as well as on
 * what the screen shows. Each test arranges the boxers or the scene before the bout, waits for the
 * fight to begin and then forces the situation by setting health or anger or by posting game
 * events. Waits are tied to what happens in the bout, such as slow motion or the end of a
 * combination, and fixed steps cover the moments between. Screenshots taken along the way decide
 * nothing.
 */
#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/Animation/BoxerTrailController.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/RagePunchs/RagePunchTiming.h"
#include "game/Game/RoundManager.h"
#include "game/Utils/R.h"
#include "host/animation/ClipPlayer.h"
#include "host/render/Camera.h"
#include "host/ui/Sprite.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

// What is expected of one rage punch. The number of punches is compared with the thrown punches in
// the round's statistics, and tookEffect is asked half a second after the combination ends.
struct RageCase {
    const char* id;
    int punches;
    bool (*tookEffect)(const BoxerController& puncher);
    const char* blow;  ///< The take of the last blow,
    const char* taken; ///< and the victim's.
};

// The bounds on health go with the 0.5 that the player is given at the start. RagePunch_4 has to
// lift him to 0.75 or more, while under RagePunch_1 he must stay below 0.6 and so gets no such
// gift.
const RageCase rageCases[] = {
    {"RagePunch_1", 1, [](const BoxerController& puncher) { return puncher.boxerInfo->HealthPercent() < 0.6f; },
     "ragepunch01_hit", "ragepunch01_hited"},
    {"RagePunch_2", 2, [](const BoxerController& puncher) { return puncher.opponent->dizzing; }, "ragepunch02_hit",
     "ragepunch02_hited"},
    {"RagePunch_3", 3, [](const BoxerController& puncher) { return puncher.boxerInfo->StaminaPercent() == 1; },
     "ragepunch03_hit", "ragepunch03_hited"},
    {"RagePunch_4", 3, [](const BoxerController& puncher) { return puncher.boxerInfo->HealthPercent() >= 0.75f; },
     "ragepunch04_hit", "ragepunch04_hited"},
};

bool Plays(const BoxerController& boxer, const char* clip) {
    return boxer.GetComponent<ClipPlayer>()->IsPlaying(clip);
}

class RagePunches : public BoutJourney, public testing::WithParamInterface<RageCase> {};

TEST_P(RagePunches, TheButtonThrowsTheCombinationAndItsEffectFollows) {
    const RageCase& rage = GetParam();
    const auto arm = [&](KorvanPlayingSceneParam& bout) {
        bout.player1Info->boxer->PowerPunch = rage.id;
        // The check on powerCoef below needs this skill: without it, a coefficient of 1 after the
        // anger is spent would prove nothing.
        bout.player1Info->boxer->Skill1 = "Skill_2";
    };
    Fight({.arrange = arm}, [&] {
        WaitForState(GameState::Playing);
        BoxerInfo& player = *Player1().boxerInfo;
        // Half health leaves room for a healing punch to show its effect.
        player.SetHealthPercent(0.5f);
        game->Step(0.1);
        EXPECT_FALSE(CanPress("ragefire01"));

        player.SetAnger(1);
        Click("ragefire01");
        EXPECT_EQ(player.anger, 0);
        EXPECT_EQ(player.powerCoef, 1) << "Skill_2 has stayed on.";
        // This exact comparison holds only while the game sets the very constant, without easing
        // towards it.
        WaitUntil("slow motion", [] { return Time::Scale() == ragepunchts::slowMotion; });
        EXPECT_TRUE(Plays(Player1(), rage.blow)) << "The last blow has a take of its own.";
        // A strip of the last blow, for those who look at it.
        for (int frame = 0; frame < 14; ++frame) {
            Shot(fmt::format("{}-{:02}", rage.id, frame));
            game->Step(0.2);
        }
        WaitUntil(
            "the last blow", [] { return Player2().boxerInfo->HealthPercent() < 1; }, 3);
        EXPECT_TRUE(Plays(Player2(), rage.taken)) << "The one who takes it sells it.";
        WaitUntil("the combination's end", [] { return !Player1().ragePunching; });
        game->Step(0.5);
        // The take ends as the punch it stands for does, on his way back to the guard.
        EXPECT_FALSE(BoxerUtils::IsAttack(Player1().lastStrategy));
        EXPECT_TRUE(rage.tookEffect(Player1()));
        // Every punch of the combination counts and no other may, so the script must not let the
        // player punch in any other way before this.
        EXPECT_EQ(RoundManager::GetInstance().Player1Stats()->thrown, rage.punches);
        EXPECT_EQ(Time::Scale(), 1);

        // The next one has to wait for the cool-down, and keeps its rage meanwhile.
        player.SetAnger(1);
        Click("ragefire01");
        EXPECT_FALSE(Player1().ragePunching);
        game->Step(1.5);
        Click("ragefire01");
        EXPECT_TRUE(Player1().ragePunching);
    });
}

TEST_P(RagePunches, TheOpponentsBurnsInSightOfThePlayerWhoTakesItHisOwnWay) {
    const RageCase& rage = GetParam();
    const auto arm = [&](KorvanPlayingSceneParam& bout) {
        bout.player2Info->boxer->PowerPunch = rage.id;
        bout.scene = KorvanSqlite::GetInstance().GetScenes().front(); // The cellar, where the light is scarce.
    };
    Fight({.arrange = arm}, [&] {
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetAnger(1);
        // The opponent has no button to click, so his punch is started by the event, once his
        // anger is full.
        GameEvent::Post(GameEvent::PlayerRagePunchStart, KorvanGameInfo::GetInstance().opponentIndex);
        ASSERT_TRUE(Player2().ragePunching);
        game->Step(0.1);
        const BoxerTrailController& fists = *Player2().GetComponent<BoxerTrailController>();
        EXPECT_TRUE(fists.leftFire->emitting && fists.rightFire->emitting) << "His gloves burn from the first blow.";
        WaitUntil("slow motion", [] { return Time::Scale() == ragepunchts::slowMotion; });
        EXPECT_TRUE(Plays(Player2(), rage.blow));
        for (int frame = 0; frame < 14; ++frame) {
            Shot(fmt::format("{}-opponent-{:02}", rage.id, frame));
            game->Step(0.2);
            // The punch may end within these 2.8 seconds, and from then on the gloves are free to
            // go out. A frame fails only if he is still punching without fire.
            EXPECT_TRUE(!Player2().ragePunching || fists.leftFire->emitting) << "The fire lasts the whole punch.";
        }
        WaitUntil(
            "the last blow", [] { return Player1().boxerInfo->HealthPercent() < 1; }, 3);
        EXPECT_TRUE(Plays(Player1(), rage.taken)) << "The player sells it as the opponent does.";
        WaitUntil("the combination's end", [] { return !Player2().ragePunching; });
        game->Step(0.5);
        EXPECT_FALSE(fists.leftFire->emitting || fists.rightFire->emitting);
    });
}

// The ids become the names of the tests, so they have to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, RagePunches, testing::ValuesIn(rageCases),
                         [](const auto& each) { return each.param.id; });

/// A bout in which the player can be made to run out of breath, which is when he is told to block.
class TiredPlayer : public BoutJourney {
protected:
    // Posts the events alone and leaves the stamina as it is. Normal goes ahead of Low so that
    // every call tells of a new drop, even when the player was already low from an earlier call in
    // the same bout.
    void RunOutOfBreath() {
        GameEvent::Post(GameEvent::PlayerStaminaNormal, 1);
        GameEvent::Post(GameEvent::PlayerStaminaLow, 1);
        game->Step(0.1);
    }
};

using RageShow = TiredPlayer;

TEST_F(RageShow, TheLastBlowDrawsTheCameraInAndNoHintContradictsTheMove) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        const Ref<Camera> camera = SceneObject::Find("playing_camera")->GetComponent<Camera>();
        // Read before the punch, as it is the measure both for the zoom and for the way back.
        const float ordinaryView = camera->fieldOfView;
        Player1().boxerInfo->SetAnger(1);
        Click("ragefire01");
        ASSERT_TRUE(Player1().ragePunching);

        // Out of breath under a rage punch, the player is not told to block what he cannot.
        RunOutOfBreath();
        EXPECT_FALSE(Sees("Block!"));

        WaitUntil("slow motion", [] { return Time::Scale() == ragepunchts::slowMotion; });
        game->Step(0.4);
        // The view has to narrow by more than 15 percent: from 60 degrees it would have to fall
        // below 51.
        EXPECT_LT(camera->fieldOfView, ordinaryView * 0.85f) << "The last blow draws the camera in.";
        WaitUntil("the combination's end", [] { return !Player1().ragePunching; });
        game->Step(1);
        // Equal and not merely close: the camera has to return to the very value it left, or small
        // remainders could add up from punch to punch.
        EXPECT_EQ(camera->fieldOfView, ordinaryView);

        // Once it is over, the advice comes back.
        RunOutOfBreath();
        EXPECT_TRUE(Sees("Block!"));
    });
}

TEST_F(RageShow, TheFirstRagePunchsAchievementWaitsUntilThePunchIsOver) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetAnger(1);
        Click("ragefire01");
        ASSERT_TRUE(Player1().ragePunching);
        // The punch has to be under way still when the banner is looked for, so this step must
        // stay shorter than the combination.
        game->Step(0.5);
        EXPECT_FALSE(Sees("Seeing Red")) << "The banner would cover the clock and the portraits.";
        WaitUntil("the combination's end", [] { return !Player1().ragePunching; });
        game->Step(0.5);
        EXPECT_TRUE(Sees("Seeing Red"));
    });
}

using KnockDowns = TiredPlayer;

TEST_F(KnockDowns, NoHintOrBannerShowsOverTheFallOrTheCount) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        RunOutOfBreath();
        // Without the hint on screen first, its absence after the fall would prove nothing.
        ASSERT_TRUE(Sees("Block!"));

        // Out of breath and knocked down: the advice goes with him, and stays away through the count.
        Player1().boxerInfo->SetCurrentHealth(0);
        game->Step(0.1);
        EXPECT_FALSE(Sees("Block!"));
        // A strip of the fall and of the count, for those who look at it.
        for (int frame = 0; frame < 24; ++frame) {
            Shot(fmt::format("KnockDown-{:02}", frame));
            // The fall is taken in short steps and the count in longer ones: 12 times 0.12 and 12
            // times 0.5 seconds, about 7.4 in all. The next drop in stamina thus comes while he is
            // still being counted.
            game->Step(frame < 12 ? 0.12 : 0.5);
        }
        RunOutOfBreath();
        EXPECT_FALSE(Sees("Block!"));
    });
}

TEST_F(KnockDowns, AFallenBoxerIsNeverStillFromHisLandingToTheEndOfTheCount) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetCurrentHealth(0);
        // In seconds, from the moment his health is set to zero. A pose is recorded every tenth of
        // a second.
        constexpr double step = 0.1, landing = 1.5, countEnds = 13;
        const std::string limbs[] = {BoxerUtils::Head, BoxerUtils::LHand, BoxerUtils::RHand, BoxerUtils::LCalf,
                                     BoxerUtils::RCalf};
        std::vector<std::vector<Vec3>> poses;
        for (double time = 0; time < countEnds; time += step) {
            std::vector<Vec3>& pose = poses.emplace_back();
            for (const std::string& limb : limbs) pose.push_back(Player1().Owner().FindChild(limb)->Position());
            game->Step(step);
        }
        // In every second a glove, the head or a knee moves, but for the one in which he is carried to his place.
        constexpr std::size_t second = 10;
        constexpr float stirs = 0.03f, carried = 0.3f;
        // Starts at pose 15, which is 1.5 seconds in, and moves the window on by one pose at a
        // time. The bound keeps poses[at + 1] in range, since the last value of at is start + 9.
        for (std::size_t start = static_cast<std::size_t>(landing / step); start + second < poses.size(); ++start) {
            float most = 0, leap = 0;
            for (std::size_t at = start; at < start + second; ++at) {
                for (std::size_t limb = 0; limb < std::size(limbs); ++limb) {
                    // Measured from the first pose of the window, so that slow movement adds up: a
                    // glove that drifts 0.004 per step is 0.036 away after nine steps and counts
                    // as moving.
                    most = std::max(most, glm::distance(poses[at][limb], poses[start][limb]));
                    // Measured from one pose to the next, so that only a sudden jump comes out
                    // large.
                    leap = std::max(leap, glm::distance(poses[at + 1][limb], poses[at][limb]));
                }
            }
            // A jump of 0.3 or more within a tenth of a second means that he is being carried, and
            // the window then passes without any other movement.
            EXPECT_TRUE(leap >= carried || most >= stirs)
                << fmt::format("Still from {:.1f} s after the blow.", start * step);
        }
    });
}

TEST_F(KnockDowns, TheCameraCutsToTheCountWhileTheScreenIsBlack) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetCurrentHealth(0);
        const Ref<SceneObject> camera = SceneObject::Find("playing_camera_holder");
        const Ref<SceneObject> black = SceneObjectPool::GetInstance().Find(R::SceneObject::black);
        // Closer than it swings to a fall in one frame, farther than it drifts.
        constexpr float cut = 0.5f;
        Vec3 was = camera->Position();
        bool hasCut = false;
        // Goes frame by frame, as a longer step could pass over the cut and the blackness
        // together. The limit keeps the loop from running on if the count never starts.
        for (int frame = 0; !BoxerRecover::GetInstance().started; ++frame) {
            ASSERT_LT(frame, 600) << "No count.";
            game->RunFrame();
            const bool isDark = black->IsActive() && black->GetComponent<Sprite>()->color.a > 0.95f;
            if (glm::distance(camera->Position(), was) > cut) {
                EXPECT_TRUE(isDark) << "A cut in sight, " << frame << " frames after the blow.";
                hasCut = true;
            }
            // Brought up to date every frame, so the distance is that of a single frame and a long
            // swing does not add up to a cut.
            was = camera->Position();
        }
        // Without this, the test would pass for a camera that never moves.
        EXPECT_TRUE(hasCut) << "The count has a shot of its own.";
    });
}

TEST_F(KnockDowns, TheComputersBoxerFightsHisWayUpStageByStage) {
    const auto arena = [](KorvanPlayingSceneParam& bout) {
        bout.scene = KorvanSqlite::GetInstance().GetScenes().back();
    };
    Fight({.arrange = arena}, [&] {
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetCurrentHealth(0);
        game->Step(0.1);
        // Set once the knock-down has begun, so that the outcome of the count does not depend on
        // chance.
        Player2().recoverScale = 2.5f; // He will get up.
        // Lying, up on a glove, on a knee and nearly up, in that order, and how long he is seen in each.
        const Strategy stages[] = {Strategy::clinch_recover_00, Strategy::clinch_recover_01,
                                   Strategy::clinch_recover_02, Strategy::clinch_recover_04};
        const auto stageNow = [&] {
            return std::ranges::find_if(stages, [](Strategy code) { return Player2().IsPlaying(code); });
        };
        std::vector<std::pair<Strategy, double>> seen;
        // Ends after 90 frames in which the bout is on again, so that the last stage has time to
        // give way to the guard.
        for (int frame = 0, standing = 0; standing < 90; ++frame) {
            ASSERT_LT(frame, 1200) << "He never got up.";
            if (frame % 12 == 0) Shot(fmt::format("GetUp-{:03}", frame / 12));
            game->RunFrame();
            // Nothing is recorded before the first stage plays. From then on, a missing stage
            // shows up in the order.
            if (seen.empty() && !Player2().IsPlaying(stages[0])) continue; // Till the count lays him down.
            if (State() == GameState::Playing) ++standing;
            const auto stage = stageNow();
            if (stage == std::end(stages)) continue;
            // A new entry begins only when the stage changes. Going back to an earlier one would
            // add a fifth entry, and the comparison with the four stages would fail.
            if (seen.empty() || seen.back().first != *stage) seen.emplace_back(*stage, 0);
            // Each frame adds its own length to the stage it shows, which gives the seconds that
            // the 0.3 below is compared with.
            seen.back().second += Driver::frameSeconds;
        }
        std::vector<Strategy> order;
        for (const auto& [stage, seconds] : seen) {
            order.push_back(stage);
            EXPECT_GE(seconds, 0.3) << EnumName(stage) << " is a stage that he is seen in.";
        }
        EXPECT_THAT(order, testing::ElementsAreArray(stages)) << "No stage skipped, none gone back to.";
        EXPECT_EQ(stageNow(), std::end(stages)) << "Up, he is back in his guard.";
    });
}

using Skills = BoutJourney;

TEST_F(Skills, EachLastsForItsPartOfTheBout) {
    const auto teach = [](KorvanPlayingSceneParam& bout) {
        bout.player1Info->boxer->Skill1 = "Skill_3";
        bout.player1Info->boxer->Skill2 = "Skill_9";
        bout.player2Info->boxer->Skill1 = "Skill_5";
        bout.player2Info->boxer->Skill2 = "Skill_7";
    };
    // The first round has to outlast the 20.2 seconds that are stepped through below, and a second
    // round is needed to see what ends with the rest.
    Fight({.rounds = 2, .roundSeconds = 22, .arrange = teach}, [&] {
        WaitForState(GameState::Playing);
        BoxerInfo &player = *Player1().boxerInfo, &opponent = *Player2().boxerInfo;
        EXPECT_FLOAT_EQ(opponent.staminaCostCoef, 0.9f);

        // The bonus depends on the player's own health: at 39 it is on and at 41 it is off again.
        // The opponent's health is set in between to show that it has no say.
        player.SetCurrentHealth(39);
        EXPECT_FLOAT_EQ(player.powerCoef, 1.1f);
        opponent.SetCurrentHealth(99);
        EXPECT_FLOAT_EQ(player.powerCoef, 1.1f) << "The other boxer's health is not his own.";
        player.SetCurrentHealth(41);
        EXPECT_EQ(player.powerCoef, 1);

        // One of the opponent's skills makes him all but immune at first. It must still hold 19.8
        // seconds in and be gone at 20.2.
        game->Step(19.8);
        EXPECT_EQ(opponent.resistanceCoef, 10000);
        game->Step(0.4);
        EXPECT_EQ(opponent.resistanceCoef, 1);

        WaitForState(GameState::Rest);
        // The faster recovery belongs to the rest alone and has to be back at 1 when the next
        // round starts.
        EXPECT_EQ(player.healthRecoverCoef, 1.5f);
        WaitForState(GameState::Playing);
        EXPECT_EQ(player.healthRecoverCoef, 1);
        WaitForState(GameState::Over);
        // The lower stamina cost, seen as 0.9 at the start, lasts until the bout is over.
        EXPECT_EQ(opponent.staminaCostCoef, 1);
    });
}

TEST_F(Skills, OneSidesUnknownRagePunchLeavesTheOthersMade) {
    const auto spoil = [](KorvanPlayingSceneParam& bout) { bout.player1Info->boxer->PowerPunch = "RagePunch_9"; };
    Fight({.arrange = spoil}, [&] {
        WaitForState(GameState::Playing);
        EXPECT_THAT(Faults::All(), testing::ElementsAre(testing::HasSubstr("RagePunch_9")));
        // The fault was provoked and has been checked. Left in place, it would fail the launch
        // when the game quits.
        Faults::Clear();
        for (BoxerController* boxer : {&Player1(), &Player2()}) {
            boxer->boxerInfo->SetAnger(1);
            GameEvent::Post(GameEvent::PlayerRagePunchStart, boxer->playerIndex);
            // Both boxers are given full anger and the same event, so only the unknown punch can
            // make the difference: the player must not start one and the opponent must.
            EXPECT_EQ(boxer->ragePunching, boxer == &Player2());
        }
    });
}

} // namespace
} // namespace Zembra::Korvan
