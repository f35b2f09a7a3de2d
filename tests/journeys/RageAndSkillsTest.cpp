#include "game/Game/RagePunchs/RagePunchTiming.h"
#include "game/Game/RoundManager.h"
#include "host/render/Camera.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

struct RageCase {
    const char* id;
    int punches;
    bool (*tookEffect)(const BoxerController& puncher);
};

const RageCase rageCases[] = {
    {"RagePunch_1", 1, [](const BoxerController& puncher) { return puncher.boxerInfo->HealthPercent() < 0.6f; }},
    {"RagePunch_2", 2, [](const BoxerController& puncher) { return puncher.opponent->dizzing; }},
    {"RagePunch_3", 3, [](const BoxerController& puncher) { return puncher.boxerInfo->StaminaPercent() == 1; }},
    {"RagePunch_4", 3, [](const BoxerController& puncher) { return puncher.boxerInfo->HealthPercent() >= 0.75f; }},
};

class RagePunches : public BoutJourney, public testing::WithParamInterface<RageCase> {};

TEST_P(RagePunches, TheButtonThrowsTheCombinationAndItsEffectFollows) {
    const RageCase& rage = GetParam();
    const auto arm = [&](KorvanPlayingSceneParam& bout) {
        bout.player1Info->boxer->PowerPunch = rage.id;
        bout.player1Info->boxer->Skill1 = "Skill_2";
    };
    Fight({.arrange = arm}, [&] {
        WaitForState(GameState::Playing);
        BoxerInfo& player = *Player1().boxerInfo;
        player.SetHealthPercent(0.5f);
        game->Step(0.1);
        EXPECT_FALSE(CanPress("ragefire01"));

        player.SetAnger(1);
        Click("ragefire01");
        EXPECT_EQ(player.anger, 0);
        EXPECT_EQ(player.powerCoef, 1) << "Skill_2 has stayed on.";
        WaitUntil("slow motion", [] { return Time::Scale() == ragepunchts::slowMotion; });
        WaitUntil(
            "the last blow", [] { return Player2().boxerInfo->HealthPercent() < 1; }, 3);
        game->Step(0.1);
        Shot(rage.id);
        WaitUntil("the combination's end", [] { return !Player1().ragePunching; });
        EXPECT_TRUE(rage.tookEffect(Player1()));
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

INSTANTIATE_TEST_SUITE_P(Each, RagePunches, testing::ValuesIn(rageCases),
                         [](const auto& each) { return each.param.id; });

using RageShow = BoutJourney;

TEST_F(RageShow, TheLastBlowDrawsTheCameraInAndNoHintContradictsTheMove) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        const Ref<Camera> camera = SceneObject::Find("playing_camera")->GetComponent<Camera>();
        const float ordinaryView = camera->fieldOfView;
        Player1().boxerInfo->SetAnger(1);
        Click("ragefire01");
        ASSERT_TRUE(Player1().ragePunching);

        // Out of breath under a rage punch, the player is not told to block what he cannot.
        GameEvent::Post(GameEvent::PlayerStaminaNormal, 1);
        GameEvent::Post(GameEvent::PlayerStaminaLow, 1);
        game->Step(0.1);
        EXPECT_FALSE(Sees("Block!"));

        WaitUntil("slow motion", [] { return Time::Scale() == ragepunchts::slowMotion; });
        game->Step(0.4);
        EXPECT_LT(camera->fieldOfView, ordinaryView * 0.85f) << "The last blow draws the camera in.";
        WaitUntil("the combination's end", [] { return !Player1().ragePunching; });
        game->Step(1);
        EXPECT_EQ(camera->fieldOfView, ordinaryView);

        // Once it is over, the advice comes back.
        GameEvent::Post(GameEvent::PlayerStaminaNormal, 1);
        GameEvent::Post(GameEvent::PlayerStaminaLow, 1);
        game->Step(0.1);
        EXPECT_TRUE(Sees("Block!"));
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
    Fight({.rounds = 2, .roundSeconds = 22, .arrange = teach}, [&] {
        WaitForState(GameState::Playing);
        BoxerInfo &player = *Player1().boxerInfo, &opponent = *Player2().boxerInfo;
        EXPECT_FLOAT_EQ(opponent.staminaCostCoef, 0.9f);

        player.SetCurrentHealth(39);
        EXPECT_FLOAT_EQ(player.powerCoef, 1.1f);
        opponent.SetCurrentHealth(99);
        EXPECT_FLOAT_EQ(player.powerCoef, 1.1f) << "The other boxer's health is not his own.";
        player.SetCurrentHealth(41);
        EXPECT_EQ(player.powerCoef, 1);

        game->Step(19.8);
        EXPECT_EQ(opponent.resistanceCoef, 10000);
        game->Step(0.4);
        EXPECT_EQ(opponent.resistanceCoef, 1);

        WaitForState(GameState::Rest);
        EXPECT_EQ(player.healthRecoverCoef, 1.5f);
        WaitForState(GameState::Playing);
        EXPECT_EQ(player.healthRecoverCoef, 1);
        WaitForState(GameState::Over);
        EXPECT_EQ(opponent.staminaCostCoef, 1);
    });
}

TEST_F(Skills, OneSidesUnknownRagePunchLeavesTheOthersMade) {
    const auto spoil = [](KorvanPlayingSceneParam& bout) { bout.player1Info->boxer->PowerPunch = "RagePunch_9"; };
    Fight({.arrange = spoil}, [&] {
        WaitForState(GameState::Playing);
        EXPECT_THAT(Faults::All(), testing::ElementsAre(testing::HasSubstr("RagePunch_9")));
        Faults::Clear();
        for (BoxerController* boxer : {&Player1(), &Player2()}) {
            boxer->boxerInfo->SetAnger(1);
            GameEvent::Post(GameEvent::PlayerRagePunchStart, boxer->playerIndex);
            EXPECT_EQ(boxer->ragePunching, boxer == &Player2());
        }
    });
}

} // namespace
} // namespace Zembra::Korvan
