/*
 * Checks what the screen shows and which buttons can be pressed while a bout runs. The tests set
 * health, stamina or anger directly on the boxers, let some game time pass and then compare
 * sprites, texts and fill amounts. The steps in seconds matter: many expectations hold only at
 * that distance from the start of the round or from the last change.
 */
#include "framework/Cameras/CameraShake.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Data/KorvanPref.h"
#include "game/Game/RoundManager.h"
#include "game/Hud/PlayingCommands.h"
#include "game/Utils/R.h"
#include "host/ui/Sprite.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

class BoutScreen : public BoutJourney {
protected:
    static bool Shows(std::string_view sprite) { return !SpriteOf(sprite).empty(); }
    static bool Burns() { return static_cast<bool>(SceneObject::Find("flame01_fx")); }
    static float Fill(const char* path) { return SceneObject::Find(path)->GetComponent<Sprite>()->fillAmount; }

    /// Leaves the boxer at that share of his health, and lets the screen catch up.
    void Wound(BoxerController& boxer, float share) {
        // Recovery goes off first, so that the health stays at the share that the test asks for.
        // Nothing here turns it on again.
        boxer.boxerInfo->canRecover = false;
        boxer.boxerInfo->SetCurrentHealth(share * boxer.boxerInfo->Health());
        game->Step(0.4);
    }
};

TEST_F(BoutScreen, TheButtonTheBackKeyAndALostFocusAllPauseUntilThePlayerContinues) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [this] { Click("pause01"); }},
        {"back key", [this] { game->Key("Escape"); }},
        {"focus", [this] { game->SetFocus(false), game->SetFocus(true); }},
    };
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetAnger(1);
        game->Step(1);
        for (const auto& [way, pause] : ways) {
            SCOPED_TRACE(way);
            // The clock is read before the pause and compared twice: it must be unchanged after
            // three paused seconds, and must have moved one second after continuing.
            const std::string clock = TextOf("time");
            pause();
            game->Step(3);
            EXPECT_EQ(State(), GameState::Pause);
            EXPECT_FALSE(Burns());
            EXPECT_FALSE(CanPress("dodge01"));

            Click("btn01");
            EXPECT_EQ(TextOf("time"), clock);
            game->Step(1);
            EXPECT_NE(TextOf("time"), clock);
            EXPECT_TRUE(Burns());
            EXPECT_TRUE(CanPress("ragefire01"));
            // The gauge is full but unused and the health is untouched, so neither the rage
            // progress nor the clinch may appear when the bout resumes.
            EXPECT_FALSE(Shows("rageprogress01") || Shows("inv_ragefire02") || CanPress("clinch"));
        }
        EXPECT_TRUE(SceneObject::Find("playing_camera")->GetComponent<CameraShake>()->IsEnabled());
    });
}

TEST_F(BoutScreen, ThePausePanelSwitchesTheSoundShowsTheHelpAndLeaves) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Click("pause01");
        Click("bg101");
        // bg101 and bg103 turn the music and the sound off, and bg102 below brings back the music
        // alone.
        Click("bg103");
        EXPECT_FALSE(KorvanPref::GetInstance().musicOn || KorvanPref::GetInstance().soundOn);
        Shot("pause");
        Click("bg102");
        EXPECT_TRUE(KorvanPref::GetInstance().musicOn && !KorvanPref::GetInstance().soundOn);

        Click("pause_help");
        Click("close_help");
        // Closing the help returns to the pause panel, so time must still stand still. Leaving for
        // the menu has to set the scale back to 1, or the menu would inherit the stop.
        EXPECT_EQ(Time::Scale(), 0);
        Click("btn03");
        WaitForScene(R::Scene::KorvanMainMenu);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(BoutScreen, AReplayStartsTheFirstRoundWithACleanScreen) {
    // Two short rounds let the replay start from round 2, with rage, low health and a clinch all
    // under way, so that there is something to clear.
    Fight({.rounds = 2, .roundSeconds = 5}, [&] {
        WaitForState(GameState::Rest);
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetAnger(1);
        Wound(Player1(), 0.1f);
        EXPECT_EQ(TextOf("round"), "Round 2");
        Click("clinch");
        Click("pause01");
        Click("btn02");
        game->Step(1);
        EXPECT_FALSE(Burns() || Shows("blood1") || Sees("clinch") || Sees("Round 0"));

        WaitForState(GameState::Playing);
        game->Step(0.2);
        EXPECT_EQ(TextOf("round"), "Round 1");
        EXPECT_EQ(Fill("bg01/health/fill"), 1);
        EXPECT_FALSE(CanPress("ragefire01") || CanPress("clinch"));
        // The same wound again shows that the replay only reset the warning and the clinch, and
        // did not switch them off for good.
        Wound(Player1(), 0.1f);
        EXPECT_TRUE(CanPress("clinch") && Shows("blood1"));
    });
}

TEST_F(BoutScreen, LowHealthReddensTheEdgesAndThenOffersTheClinch) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        game->Step(0.1);
        const struct {
            float health;
            bool isRed, offersClinch;
        } steps[] = {{0.35f, false, false}, {0.25f, true, false}, {0.15f, true, true}, {0.5f, false, false}};
        for (const auto& [health, isRed, offersClinch] : steps) {
            SCOPED_TRACE(health);
            Wound(Player1(), health);
            EXPECT_NEAR(Fill("bg01/health/fill"), health, 0.01);
            EXPECT_EQ(Shows("blood1") && Shows("blood4"), isRed);
            EXPECT_EQ(CanPress("clinch"), offersClinch);
            if (offersClinch) Shot("low_health");
        }
    });
}

TEST_F(BoutScreen, APlayerOutOfBreathIsToldToBlockForASecond) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        game->Step(0.1);
        Player1().boxerInfo->canRecover = false;
        Player1().boxerInfo->SetCurrentStamina(0);
        Commander::GetInstance().Execute<BloodFadeIn>(true);
        game->Step(0.5);
        EXPECT_EQ(TextOf("block"), "Block!");
        Shot("out_of_breath");
        game->Step(1);
        // About 1.6 seconds after the first time, the stamina is set to zero once more: the
        // message has gone by then and must not come back.
        Player1().boxerInfo->SetCurrentStamina(0);
        game->Step(0.1);
        EXPECT_EQ(TextOf("block"), "");
    });
}

TEST_F(BoutScreen, TheProtectedSecondsCountDownInEachRoundAheadOfTheLowHealthBoost) {
    const auto skilled = [](KorvanPlayingSceneParam& bout) {
        bout.player1Info->boxer->Skill1 = "Skill_3";
        bout.player1Info->boxer->Skill2 = "Skill_5";
        bout.player2Info->boxer->Skill1 = "Skill_3";
    };
    // The round lasts 22 seconds so that the 20 protected seconds run out before the bell.
    Fight({.rounds = 2, .roundSeconds = 22, .arrange = skilled}, [&] {
        WaitForState(GameState::Playing);
        Wound(Player1(), 0.35f);
        // Wound has let 0.4 seconds pass, so some 19.6 are left and the text rounds them up to 20.
        // The protection takes the icon although the health is already low enough for skill_03.
        EXPECT_EQ(SpriteOf("icon1") + " " + TextOf("txt1"), "skill_05 20");
        EXPECT_FALSE(Shows("icon2"));

        Wound(Player2(), 0.35f);
        EXPECT_EQ(SpriteOf("icon2") + " " + TextOf("txt2"), "skill_03 ");
        Player1().boxerInfo->SetAnger(1);
        Player2().boxerInfo->anger = 0.6f;
        // Two wounds of 0.4 seconds and these 18.7 make 19.5, so half a second is left and reads
        // as 1. One second later the protection is over, and skill_03 takes its place without a
        // number.
        game->Step(18.7);
        EXPECT_EQ(TextOf("txt1"), "1");
        Shot("skills");
        game->Step(1);
        EXPECT_EQ(SpriteOf("icon1") + " " + TextOf("txt1"), "skill_03 ");

        WaitForState(GameState::Rest);
        WaitForState(GameState::Playing);
        game->Step(0.5);
        EXPECT_EQ(SpriteOf("icon1") + " " + TextOf("txt1"), "skill_05 20");
        EXPECT_FALSE(Shows("icon2"));
    });
}

TEST_F(BoutScreen, TheRageKeyOutlastsItsFire) {
    Fight({.roundSeconds = 90}, [&] {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetAnger(1);
        // The flames are gone after 61 seconds, but the button must still work, even after a
        // pause. The round of 90 seconds leaves room for the wait.
        game->Step(61);
        EXPECT_FALSE(Burns());
        Click("pause01");
        Click("btn01");
        Click("ragefire01");
        game->Step(0.2);
        EXPECT_TRUE(Player1().ragePunching && Shows("rage_punch") && Shows("rageprogress01"));
        Shot("rage_punch");
    });
}

TEST_F(BoutScreen, TheClinchAndRageKeysPressTheirButtonsOnlyWhileAFingerCould) {
    Fight({.roundSeconds = 90}, [&] {
        WaitForState(GameState::Playing);
        game->Step(0.1);
        BoxerInfo& player = *Player1().boxerInfo;
        // G stands for the clinch button and X for the rage button. Neither is on offer yet, so
        // both keys must do nothing.
        for (const char* key : {"G", "X"}) game->Key(key);
        game->Step(0.2);
        EXPECT_EQ(TimesPosted(GameEvent::PlayerClinch), 0) << "The clinch is not offered.";
        EXPECT_FALSE(Player1().ragePunching) << "The rage gauge is empty.";

        Wound(Player1(), 0.15f);
        ASSERT_TRUE(CanPress("clinch"));
        Click("pause01");
        game->Key("G");
        game->Step(0.2);
        EXPECT_EQ(TimesPosted(GameEvent::PlayerClinch), 0) << "The pause covers the button.";
        Click("btn01");
        game->Key("G");
        game->Step(0.1);
        EXPECT_EQ(TimesPosted(GameEvent::PlayerClinch), 1);
        EXPECT_EQ(TimesHeard("fx_clinching_time"), 1);
        EXPECT_FALSE(CanPress("clinch"));

        // In the clinch every key is a tap, and the rage button rests.
        player.SetAnger(1);
        // At most 60 presses of 0.08 seconds, or 4.8 seconds of tapping. The gauge is full, so an
        // X that reached the rage button would show as a rage punch below.
        for (int press = 0; press < 60 && BoxerClinch::GetInstance().started; ++press) {
            game->Key(press % 2 == 0 ? "X" : "G");
            game->Step(0.08);
        }
        EXPECT_EQ(TimesPosted(GameEvent::ClinchSuccess), 1);
        EXPECT_FALSE(Player1().ragePunching);
        EXPECT_EQ(TimesPosted(GameEvent::PlayerClinch), 1);

        game->Step(1);
        ASSERT_TRUE(CanPress("ragefire01"));
        // The same key works once the clinch is over, so the taps have not used up the gauge.
        game->Key("X");
        game->Step(0.2);
        EXPECT_TRUE(Player1().ragePunching && Shows("rage_punch"));
    });
}

TEST_F(BoutScreen, APortraitHasItsBoxersHairColour) {
    // Channels from 0 to 255 become 0 to 1, so this text gives pure red. The head is checked as
    // well, because the dye must not reach the skin.
    const auto dye = [](KorvanPlayingSceneParam& param) { param.player2Info->boxer->HairColor = "255,0,0"; };
    Fight({.arrange = dye}, [&] {
        WaitForState(GameState::Playing);
        const auto tint = [](const char* path) { return SceneObject::Find(path)->GetComponent<Sprite>()->color; };
        for (const char* layer : {"portrait2/hair", "portrait2/beard", "portrait2/moustache"})
            EXPECT_EQ(tint(layer), (Color{1, 0, 0, 1})) << layer;
        EXPECT_EQ(tint("portrait2/head"), Colors::white);
    });
}

TEST_F(BoutScreen, TheRoundTitleHasATensDigitFromRoundTen) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        // Rounds count from zero: 8 is the ninth round, with no tens sprite and hence the leading
        // space, 9 is the tenth and 11 the twelfth.
        for (const auto& [round, digits] : {std::pair{8, " 03_09"}, {9, "03_01 03_00"}, {11, "03_01 03_02"}}) {
            RoundManager::GetInstance().currentRound = round;
            Commander::GetInstance().Execute<PlayingRoundTitleShow>();
            game->Step(0.3);
            EXPECT_EQ(SpriteOf("round_num0_title") + " " + SpriteOf("round_num1_title"), digits);
        }
        Shot("round_twelve");
    });
}

} // namespace
} // namespace Zembra::Korvan
