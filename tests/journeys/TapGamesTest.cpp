/*
 * Plays the bouts' two tap games, the clinch and the count after a knockdown, through the real
 * scene, and checks how fast a player must tap to win them. The fixture brings a boxer into the
 * wanted plight by setting his health, then taps or presses keys at a fixed rate until the meter
 * stops running. What came of it is read from the events posted, the meter's own numbers and what
 * the screen shows. The tests rest on simulated time, so the rates and waits belong together:
 * changing a step's length can move a result to the other side of a limit.
 */
#include "game/Hud/TapGames.h"
#include "game/Boxer/BoxerRecover.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

class TapGames : public BoutJourney {
protected:
    // Looks the meter up afresh on each call and dereferences it unchecked, so the named object
    // must already be in the scene.
    static QuickTap& Meter(const char* tapGame) { return *SceneObject::Find(tapGame)->GetComponent<QuickTap>(); }

    /// Taps at that rate for as long as the game's meter runs.
    void TapThrough(const char* tapGame, double tapsPerSecond) {
        // A tap is reckoned at two frames, which come off the wait, so that one round lasts 1 /
        // tapsPerSecond. The rate must stay low enough to leave that wait positive.
        constexpr double tapSeconds = 2 * Driver::frameSeconds;
        while (Meter(tapGame).isRunning) {
            game->Tap({0.7f, 0.5f});
            game->Step(1 / tapsPerSecond - tapSeconds);
        }
    }
    /// Presses keys at that rate, with both hands, for as long as the game's meter runs.
    void DrumThrough(const char* tapGame, double pressesPerSecond) {
        const double start = Time::RealNow();
        for (int presses = 0; Meter(tapGame).isRunning; ++presses) {
            game->Key(presses % 2 == 0 ? "F" : "J");
            // Each press is timed from the start, not from the press before, so that small delays
            // do not add up. At 7.5 a second, the wait after the third press ends at 3 / 7.5 = 0.4
            // seconds.
            game->Step(start + (presses + 1) / pressesPerSecond - Time::RealNow());
        }
    }
    void Floor(BoxerController& boxer) {
        // Counted before the fall, so that a later knockdown waits for its own count and is not
        // satisfied by an earlier one.
        const int counts = TimesPosted(GameEvent::RecoverStart);
        boxer.boxerInfo->SetCurrentHealth(0);
        WaitUntil("the count", [&] { return TimesPosted(GameEvent::RecoverStart) > counts; });
    }
    void Clinch() {
        // Filling the health first gives each call the same drop, from full to a tenth, whatever
        // the bout has left him.
        Player1().boxerInfo->SetCurrentHealth(Player1().boxerInfo->Health());
        Player1().boxerInfo->SetCurrentHealth(0.1f * Player1().boxerInfo->Health());
        Click("clinch");
    }
};

TEST_F(TapGames, EachClinchTakesMoreTapsAndTapsInThePauseDoNotCount) {
    const auto stronger = [](KorvanPlayingSceneParam& bout) { bout.player1Info->boxer->Power = 150; };
    Fight({.arrange = stronger}, [&] {
        WaitForState(GameState::Playing);
        const float strength = Player1().boxerInfo->Power() / Player2().boxerInfo->Power();
        Clinch();
        EXPECT_FLOAT_EQ(Meter("UITapClinch").increaseScoreStep, 3 * strength);
        EXPECT_FALSE(CanPress("clinch"));
        TapThrough("UITapClinch", 10);
        EXPECT_EQ(TimesPosted(GameEvent::ClinchSuccess), 1);
        game->Step(5);

        Clinch();
        // The second clinch is worth 0.8 of the first for each tap. The strength ratio still
        // applies.
        EXPECT_FLOAT_EQ(Meter("UITapClinch").increaseScoreStep, 3 * strength * 0.8f);
        Click("pause01");
        const float score = Meter("UITapClinch").targetScore;
        for (int tap = 0; tap < 5; ++tap) game->Tap({0.05f, 0.5f});
        EXPECT_EQ(Meter("UITapClinch").targetScore, score);
        Click("btn01");
        // Nobody taps after the pause, so this clinch runs out and fails.
        game->Step(6);
        EXPECT_EQ(TimesPosted(GameEvent::ClinchFailed), 1);
        EXPECT_FALSE(Sees("clinch"));
    });
}

TEST_F(TapGames, AClinchThatTheComputerStartsIsEasierForAPlayerWhoHasNeverClinched) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Player2().Clinch();
        GameEvent::Post(GameEvent::OppentClinch);
        // Nobody's power is changed in this bout, so no strength factor enters: 3 / 0.8 = 3.75 a
        // tap.
        game->Step(0.1);
        // 3 a tap, worn by 0.8 for each clinch of the player's before this one: 0.8 to the power -1.
        EXPECT_FLOAT_EQ(Meter("UITapClinch").increaseScoreStep, 3 / 0.8f);
        TapThrough("UITapClinch", 10);
        EXPECT_EQ(TimesPosted(GameEvent::ClinchSuccess), 1);
    });
}

TEST_F(TapGames, EachGetUpTakesMoreTapsAndOnlyTheFirstSevenSecondsAreQuick) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        Floor(Player1());
        EXPECT_FALSE(CanPress("pause01"));
        TapThrough("UITapRecover", 12); // 12 x 2 - 5 = 19 a second
        EXPECT_EQ(TimesPosted(GameEvent::RecoverSuccessBefore3), 1);
        EXPECT_TRUE(CanPress("pause01"));
        game->Step(2);

        Floor(Player1());
        TapThrough("UITapRecover", 12); // 12 x 1.4 - 5 = 11.8 a second
        EXPECT_EQ(TimesPosted(GameEvent::RecoverSuccess), 1);
        EXPECT_EQ(TimesHeard("fx_number_8"), 1);
        game->Step(2);

        // The opponent stays on the canvas, and his count comes without a meter.
        Floor(Player2());
        game->Step(2.5);
        EXPECT_EQ(TextOf("ui_recover_time"), "2");
        EXPECT_FALSE(Sees("get up"));
        EXPECT_LT(BoxerRecover::GetInstance().progress, 0.01);
    });
}

TEST_F(TapGames, KeyPressesAreTapsAndAFirstGetUpTakesSevenAndAHalfASecond) {
    // The rates stand close on both sides of the limit. On the first fall 7 x 2 - 5 = 9 a second
    // fails and 7.5 x 2 - 5 = 10 succeeds; on the second 10.5 x 1.4 - 5 = 9.7 fails and 11 x 1.4 -
    // 5 = 10.4 succeeds.
    for (const auto& [pressesPerSecond, getUps] : {std::pair{7.0, 0}, {7.5, 1}, {10.5, 1}, {11.0, 2}}) {
        SCOPED_TRACE(pressesPerSecond);
        Fight({}, [&] {
            WaitForState(GameState::Playing);
            // One fall more than the get-ups expected, so the last one must end in the single
            // failure.
            for (int fall = 0; fall <= getUps; ++fall) {
                Floor(Player1());
                DrumThrough("UITapRecover", pressesPerSecond);
                game->Step(2);
            }
            // A quick get-up and a slow one post different events, so both are added.
            EXPECT_EQ(TimesPosted(GameEvent::RecoverSuccessBefore3) + TimesPosted(GameEvent::RecoverSuccess), getUps);
            EXPECT_EQ(TimesPosted(GameEvent::RecoverFailed), 1);
        });
    }
}

TEST_F(TapGames, KeyPressesWinAClinchButNotInThePause) {
    const auto stronger = [](KorvanPlayingSceneParam& bout) { bout.player1Info->boxer->Power = 150; };
    Fight({.arrange = stronger}, [&] {
        WaitForState(GameState::Playing);
        Clinch();
        Click("pause01");
        const float score = Meter("UITapClinch").targetScore;
        for (const char* key : {"F", "J", "Space", "A"}) game->Key(key);
        EXPECT_EQ(Meter("UITapClinch").targetScore, score);
        Click("btn01");
        DrumThrough("UITapClinch", 10);
        EXPECT_EQ(TimesPosted(GameEvent::ClinchSuccess), 1);
    });
}

TEST_F(TapGames, TheComputersBoxerGetsUpAtFourOrNotAtAll) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        // Just at 2.0 he gets up, and at 1.9 he stays down. The success count is 1 after both
        // rounds because the second adds nothing to the first.
        for (const float luck : {2.0f, 1.9f}) {
            Player2().boxerInfo->SetCurrentHealth(0);
            game->Step(0.5);
            Player2().recoverScale = luck;
            // With the half second above, 3.5 brings the fall to four seconds, and 4.5 more to
            // 8.5.
            game->Step(3.5 + 4.5);
            EXPECT_EQ(TimesPosted(GameEvent::RecoverSuccessBefore3), 1);
        }
        EXPECT_TRUE(Player2().IsPlaying(Strategy::clinch_recover_00)) << "Nothing is left of his first get-up.";
        game->Step(6);
        EXPECT_EQ(TimesPosted(GameEvent::RecoverFailed), 1);
        EXPECT_EQ(SpriteOf("ko_title"), "title_ko");
        game->Step(2);
        EXPECT_EQ(TextOf("result"), "Opponent LOSE!!!");
    });
}

} // namespace
} // namespace Zembra::Korvan
