/*
 * Plays whole bouts and checks what the result board shows, pays and stores, and which scene it
 * leads to. Each test gives Fight optional settings for the bout and a body that ends it, by a
 * knockout or by the clock, before it waits for btn100. Coins, wins and the career's next opponent
 * are read back from the database, so the tests cover the stored result as well as the texts.
 * Readings meant as a starting point have to be taken before the bout ends, because the prize is
 * booked as the board appears.
 */
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/ui/HitArea.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

class ResultBoard : public BoutJourney {
protected:
    static KorvanSqlite& Database() { return KorvanSqlite::GetInstance(); }
    static auto Selection() { return KorvanSceneParam::Get<KorvanSelectBoxerParam>(R::Scene::KorvanSelectBoxer); }

    static void InTheCareer(KorvanPlayingSceneParam& bout) {
        bout.sceneType = SceneType::Career;
        bout.career = Database().GetCareers().front();
    }

    // Ends the bout without landing a punch: the health is set to zero directly, and half a second
    // passes before recoverScale is zeroed too. It has to wait for Playing first, as the bout is
    // not under way until then.
    void KnockOpponentOut() {
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetCurrentHealth(0);
        game->Step(0.5);
        Player2().recoverScale = 0;
    }
    void WaitForBoard() {
        WaitUntil("the result board", [] { return CanPress("btn100"); });
        game->Step(0.5);
    }
};

TEST_F(ResultBoard, AQuickBoutPaysOnceAsksForARatingAndLeadsToTheFinalStatistics) {
    const auto doubleRewards = [](KorvanPlayingSceneParam& bout) {
        bout.sceneType = SceneType::QuickPlay;
        bout.player2Info->boxer->AwardCoins = 125;
        // The fraction is dropped before the purse is multiplied: 125 coins at 2.9 pay 125 * 2 =
        // 250, not 362, which is what the board and the balance are checked for below.
        KorvanPref::GetInstance().coefPlayReward = 2.9f;
    };
    Fight({.arrange = doubleRewards}, [&] {
        const int coins = Database().GetCoins();
        KnockOpponentOut();
        WaitForBoard();
        // Joining both sprites checks two things at once: the winner's title is drawn, and the
        // loser's adds nothing to the text.
        EXPECT_EQ(SpriteOf("youwin_title") + SpriteOf("youlose_title"), "title_win");
        EXPECT_EQ(TextOf("txtname") + " " + TextOf("txtpz2"), "Player 250");
        Shot("board");

        Click("btn100");
        Click("btn_rate");
        Shot("rate");
        Click("close_rate");
        WaitForScene(R::Scene::KorvanSelectBoxer);
        EXPECT_EQ(Selection()->sceneType, SceneType::FinalStats);
        EXPECT_EQ(Selection()->referees.size(), 3U);
        // Read after the board and the rating have been left, so a second payment on the way out
        // would show as 500 more.
        EXPECT_EQ(Database().GetCoins(), coins + 250);
    });
}

TEST_F(ResultBoard, ACareerWinIsBookedOnceHoweverOftenThePlayerPresses) {
    Fight({.arrange = InTheCareer}, [&] {
        // With this set the press on the board leads straight to the selection, so the test has no
        // rating to close.
        KorvanPref::GetInstance().tutorialRate = true;
        KnockOpponentOut();
        WaitForBoard();
        const Ref<HitArea> button = SceneObject::Find("btn100")->GetComponent<HitArea>();
        // Calls the handler twice within one frame. Clicks through the driver could let the scene
        // change in between, and the second press would then not reach the button.
        button->clicked();
        button->clicked();
        EXPECT_EQ(Prefs::GetInt(PrefKeys::rankpanel), 1);
        WaitForScene(R::Scene::KorvanSelectBoxer);
        // The scene's parameter and the database each hand out a career, and both must have moved
        // on by exactly one opponent.
        EXPECT_EQ(CareerManager(Selection()->career).NextOpponentIndex(), 1);
        EXPECT_EQ(CareerManager(Database().GetCareers().front()).NextOpponentIndex(), 1);
        EXPECT_EQ(Database().GetPlayer()->Win, 1);
    });
}

// A player who closes the game on the board keeps the win that he has been paid for, and cannot be paid for it again.
TEST_F(ResultBoard, ACareerWinIsStoredWithItsPrizeAsTheBoardAppears) {
    // Carries the balance from the first run over to the second, where it is compared with what
    // was stored.
    const Shared<int> coins;
    const auto withPurse = [](KorvanPlayingSceneParam& bout) {
        InTheCareer(bout);
        bout.player2Info->boxer->AwardCoins = 100;
    };
    Fight({.arrange = withPurse}, [&] {
        const int before = Database().GetCoins();
        KnockOpponentOut();
        WaitForBoard();
        *coins = Database().GetCoins();
        // Checked while the board is still up and btn100 has not been pressed, so the prize cannot
        // depend on that press.
        EXPECT_EQ(*coins, before + 100);
        EXPECT_EQ(Database().GetPlayer()->Win, 1);
        EXPECT_EQ(CareerManager(Database().GetCareers().front()).NextOpponentIndex(), 1);
    });
    // Starts the game again after a run that ended on the board. The same three values must come
    // back, neither lost nor booked twice.
    Launch({}, [&] {
        EXPECT_EQ(Database().GetCoins(), *coins);
        EXPECT_EQ(Database().GetPlayer()->Win, 1);
        EXPECT_EQ(CareerManager(Database().GetCareers().front()).NextOpponentIndex(), 1);
    });
}

TEST_F(ResultBoard, GoingTheDistancePaysNothingAndTheSameOpponentIsNext) {
    // Rounds of two seconds let the clock finish the bout. Nobody is knocked out, so the judges
    // decide.
    Fight({.roundSeconds = 2, .arrange = InTheCareer}, [&] {
        WaitUntil("the verdict", [] { return TextOf("result") == "Player LOSE!!!"; });
        WaitForBoard();
        EXPECT_EQ(SpriteOf("youwin_title") + SpriteOf("youlose_title"), "title_lose");
        EXPECT_EQ(TextOf("txt01") + " " + TextOf("txtpz2"), "Winner By Decision 0");
        Click("btn100");
        Click("close_rate");
        WaitForScene(R::Scene::KorvanSelectBoxer);
        EXPECT_EQ(CareerManager(Database().GetCareers().front()).NextOpponentIndex(), 0);
        EXPECT_EQ(Database().GetPlayer()->Lose, 1);
    });
}

TEST_F(ResultBoard, TheClinchKeyPressedAfterTheBellLeavesTheBoardAlone) {
    Fight({.roundSeconds = 2}, [&] {
        WaitForState(GameState::Playing);
        // Leaves the player weak but standing, so that the bell ends the bout and not a knockout.
        Player1().boxerInfo->SetCurrentHealth(0.1f * Player1().boxerInfo->Health());
        // Waits for the event and not for the board, because the key has to be pressed in the time
        // between the two.
        WaitUntil("the bell", [&] { return TimesPosted(GameEvent::GameOver) == 1; });
        game->Click("clinch");
        EXPECT_EQ(TimesPosted(GameEvent::PlayerClinch), 0);
        WaitForBoard();
    });
}

} // namespace
} // namespace Zembra::Korvan
