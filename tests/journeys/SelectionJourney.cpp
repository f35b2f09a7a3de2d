/*
 * Walks through the choice of ring, rounds and boxers, the purchases made there, and the way from
 * a bout back to the selection. Tests start in the selection or in the main menu, and their
 * prepare hook sets up the stored player, the currencies or the career before that scene opens.
 * Prices are tested at both edges: one unit too little must change nothing, and the exact sum must
 * leave zero. Longer tests play real bouts through WinBout, which relies on the very strong player
 * stored by SaveChampion.
 */
#include "game/Career/CareerManager.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Widgets/Gallery/UIGallery.h"
#include "game/Utils/R.h"
#include "host/scene/SceneLoader.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {
namespace {

using namespace R::Scene;

KorvanSqlite& Database() {
    return KorvanSqlite::GetInstance();
}

int Energy() {
    return KorvanPref::GetInstance().energyCurrent;
}

/// Stores a player whom nobody can stand up to.
void SaveChampion() {
    const std::shared_ptr<Player> player = Database().GetPlayer();
    player->Name = "Champ";
    // All four values go far beyond an ordinary boxer's, so that the plain punches of WinBout are
    // enough to win.
    player->Power = player->Resistance = player->Stamina = player->Health = 9000;
    Database().InsertOrUpdate(player);
}

class SelectionJourney : public Journey {
protected:
    // The first press opens the panel that asks for the purchase, and the second one confirms it.
    // With too little money the confirmation leads to the currencies' panel, so callers close that
    // with btn11bucks before they try again.
    void Buy(const std::string& offer, const std::string& button) {
        Press(offer);
        Shot(button);
        Press(button);
    }

    /// Starts a bout by that button, punches until it is over, and goes on to the selection's scene.
    void WinBout(const std::string& button) {
        Click(button);
        WaitForScene(KorvanPlaying);
        // Stops as soon as the board can be pressed. The limit of 200 punches, 140 seconds at 0.7
        // each, keeps a bout that is not won from running on for ever.
        for (int punch = 0; punch < 200 && !CanPress("btn100"); ++punch) {
            game->Tap({0.4f, 0.5f});
            game->Step(0.7);
        }
        Click("btn100");
        // The rating comes up only sometimes. If the board's button has already started to load
        // the next scene, there is nothing to close.
        if (!SceneLoader::IsLoading()) Click("close_rate");
        WaitForScene(KorvanSelectBoxer);
        game->Step(0.5);
    }
};

TEST_F(SelectionJourney, TheRingTheRoundsAndTheBoxersAreChosen) {
    Launch({.scene = KorvanSelectBoxer, .prepare = SaveChampion}, [&] {
        EXPECT_EQ(TextOf("rounds/value"), "3");
        // One press raises the rounds from 3 to 4; the values are checked below, after the ring
        // has been confirmed.
        Press("inv_arrows14");
        Press("arrows11");
        EXPECT_EQ(TextOf("minutes/value"), "3 Min");
        // Finds the gallery anew for each reading and gives the page on which it stands, counted
        // from zero.
        const auto ringPage = [] {
            return SceneObject::Find("scene_uigallery")->GetComponent<UIGallery>()->CurrentPage();
        };
        // The zones behind the arrows turn the rings as well.
        for (const auto& [arrow, page] :
             {std::pair("arrows02r", 1), {"arrows01r", 2}, {"inv_arrows04r", 1}, {"inv_arrows03r", 0}}) {
            // Two steps forward and two back, one by each arrow and one by each zone: 1, 2, 1, 0.
            // The test thus goes on with the first ring.
            Press(arrow);
            EXPECT_EQ(ringPage(), page) << arrow;
        }
        Shot("rings");

        Press("btn_ss_next");
        EXPECT_EQ(KorvanPref::GetInstance().roundCount.Get(), 4);
        EXPECT_EQ(KorvanPref::GetInstance().roundTime.Get(), 180);
        EXPECT_EQ(TextOf("namepanel01/name"), "Champ");
        EXPECT_EQ(TextOf("namepanel02/name"), "Milky Tibbs");
        // The panel shows whole numbers, so the stored value is cut off in the same way before it
        // is compared.
        const std::string power = std::to_string(static_cast<int>(Database().GetBoxer(2)->Power));
        EXPECT_EQ(TextOf("power/rightLow"), power);
        // Each side has two labels, one for the higher figure and one for the lower, and just one
        // of them is filled. Against the champion's 9000 the opponent's power is the lower.
        EXPECT_EQ(TextOf("power/right"), "");
        Shot("boxers");

        // Puts the opponent's own boxer on the left side as well, which makes both figures equal.
        Press("arrows01");
        EXPECT_EQ(TextOf("power/right"), power) << "a tie is the higher figure";
        EXPECT_EQ(TextOf("power/left"), power);
        Press("inv_arrows03");
        // The press before has brought back the champion, the first of the list, so one more step
        // back has to wrap around.
        Press("inv_arrows04");
        EXPECT_TRUE(CanPress("locked1")) << "the list wraps to its last boxer";

        Press("btn11selectboxer");
        EXPECT_FALSE(CanPress("locked1"));
        // A plain click, because it leaves the scene and the wait that follows is for the next
        // one.
        Click("btn11selectring");
        WaitForScene(KorvanMainMenu);
    });
}

TEST_F(SelectionJourney, ARingIsBoughtForItsPriceAndNoLess) {
    Launch({.scene = KorvanSelectBoxer, .prepare = [] { Database().SetCoins(799); }}, [&] {
        // A short swipe to the left turns to the second ring, the locked one.
        game->Swipe({0.6f, 0.4f}, {0.5f, 0.4f});
        game->Step(1);
        // The ring costs 800, so 799 coins buy nothing: the balance stays whole and the ring
        // remains locked.
        Buy("btn_ss_next", "btn_lockedring");
        EXPECT_EQ(Database().GetCoins(), 799);
        EXPECT_TRUE(Database().GetScenes().at(1)->Locked);

        Press("btn11bucks");
        Database().SetCoins(800);
        Buy("btn_ss_next", "btn_lockedring");
        EXPECT_EQ(Database().GetCoins(), 0);
        Press("btn_ss_next");
        EXPECT_TRUE(CanPress("fight01"));
        // The choice has to reach the parameter of the bout's scene, from which the fight will
        // take its ring.
        EXPECT_EQ(KorvanSceneParam::Get<KorvanPlayingSceneParam>(KorvanPlaying)->scene->Name, "Harbour Yard");
    });
}

TEST_F(SelectionJourney, ALockedBoxerFightsOnlyOnceHeIsBought) {
    Launch({.scene = KorvanSelectBoxer, .prepare = SaveChampion}, [&] {
        const int price = Database().GetBoxer(3)->NumCurrency;
        Database().SetBucks(price - 1);
        Press("btn_ss_next");
        // Moves the opponent's side on from boxer 2 to boxer 3, who is still locked.
        Press("arrows05");
        Shot("locked_boxer");
        Buy("fight01", "btn_lockedboxer");
        // The fight button led to the purchase and not to a bout, so no energy was spent.
        EXPECT_EQ(Energy(), 5);
        EXPECT_EQ(Database().GetBucks(), price - 1);

        Press("btn11bucks");
        Database().SetBucks(price);
        // The lock itself is a second way to the same purchase, next to the fight button used
        // before.
        Buy("locked2", "btn_lockedboxer");
        EXPECT_EQ(Database().GetBucks(), 0);
        EXPECT_FALSE(Database().GetBoxer(3)->Locked);
        EXPECT_FALSE(CanPress("locked2"));
        // Two steps on the player's side, from the champion past boxer 2 to the one just bought.
        Press("arrows01");
        Press("arrows01");
        EXPECT_EQ(TextOf("namepanel01/name"), "Postman Pruitt");
        EXPECT_FALSE(CanPress("locked1")) << "he is bought for both sides";
    });
}

TEST_F(SelectionJourney, AChampionshipIsBoughtWithItsFirstBoxer) {
    Launch({.scene = KorvanMainMenu, .prepare = [] { Database().SetBucks(19); }}, [&] {
        Press("btn_mm_career");
        Shot("career_map");
        // Turns the map from the first championship to the second, which is the one for sale.
        Press("arrows01");
        Buy("career_next", "btn_lockedcareer");
        EXPECT_EQ(Database().GetCareers().at(1)->State, "Unavailable");

        Press("btn11bucks");
        Database().SetBucks(20);
        Buy("career_next", "btn_lockedcareer");
        EXPECT_EQ(Database().GetBucks(), 0);
        // Paid for with the same twenty bucks: the first opponent is unlocked along with the
        // championship, otherwise the bout could not begin.
        EXPECT_FALSE(Database().GetBoxer(12)->Locked);

        Click("career_next");
        WaitForScene(KorvanSelectBoxer);
        game->Step(0.5);
        EXPECT_EQ(TextOf("namepanel02/name"), Database().GetBoxer(12)->Name);
        EXPECT_EQ(TextOf("txt20"), "1/11");
        EXPECT_EQ(SpriteOf("careerleve"), "career_title_2");
        Shot("career_boxers");

        Press("showRank");
        Shot("standings");
        Press("btn11rank");
        EXPECT_FALSE(CanPress("arrows01") || CanPress("inv_arrows08")) << "the pairing is fixed";
        Click("btn11selectboxer");
        WaitForScene(KorvanMainMenu);
    });
}

TEST_F(SelectionJourney, AChampionshipWithNobodyLeftToMeetBeginsAnew) {
    const auto prepare = [] {
        CareerManager championship(Database().GetCareers().at(0));
        // Records a result against one opponent after another until none is left. The loop ends
        // because each recorded fight moves NextOpponent on.
        while (championship.NextOpponent()) {
            championship.Fight(championship.PlayerIndex(), championship.NextOpponentIndex(),
                               CareerManager::MatchResult::Lose, 0, 1);
        }
        championship.Update();
        // Sets the state in which a career bout returns to the selection, so that the scene meets
        // the finished championship by itself and has to begin it again at 1/11.
        SelectionParam().sceneType = SceneType::CareerLoop;
        Prefs::SetString(PrefKeys::openutilspanel, "career");
    };
    Launch({.scene = KorvanSelectBoxer, .prepare = prepare}, [&] {
        game->Step(0.5);
        EXPECT_EQ(TextOf("txt20"), "1/11");
        Click("fight01");
        WaitForScene(KorvanPlaying);
    });
}

TEST_F(SelectionJourney, AQuickBoutLeadsToItsStatisticsARematchANewMatchAndTheMenu) {
    Launch({.scene = KorvanMainMenu, .prepare = SaveChampion}, [&] {
        Click("btn_mm_quickplay");
        WaitForScene(KorvanSelectBoxer);
        Press("btn_ss_next");
        WinBout("fight01");
        EXPECT_EQ(Energy(), 4);
        EXPECT_EQ(TextOf("namepanel04/name"), "Milky Tibbs");
        // The figure stands in one label or the other, depending on which side landed more, so
        // both are joined to find it.
        EXPECT_NE(TextOf("landed/left") + TextOf("landed/leftLow"), "0");
        EXPECT_FALSE(CanPress("showRank"));
        Shot("final_stats");

        WinBout("fight02");
        EXPECT_EQ(Energy(), 3);
        Press("btnNM");
        EXPECT_FALSE(CanPress("fight02"));
        // One step forward and one back: the arrows have to work after btnNM, and the champion
        // must be on his side again for the next bout.
        Press("arrows01");
        Press("inv_arrows03");
        WinBout("fight01");
        EXPECT_EQ(Energy(), 2);

        Click("btn11selectboxer");
        WaitForScene(KorvanMainMenu);
        // Allows a second request for the scene to take effect, if there were one, before the name
        // is checked.
        game->Step(2);
        EXPECT_EQ(SceneLoader::CurrentName(), KorvanMainMenu) << "both of the button's handlers ask for it, once";
        EXPECT_EQ(Energy(), 2);
    });
}

TEST_F(SelectionJourney, WinningAWholeChampionshipOpensTheNext) {
    constexpr int bouts = 10;
    const auto prepare = [] {
        SaveChampion();
        // Each bout costs one point, and the usual five would run out halfway. Ten are just
        // enough, and the balance is zero at the end.
        KorvanPref::GetInstance().energyCurrent = bouts;
        KorvanPref::GetInstance().energyMax = bouts;
    };
    Launch({.scene = KorvanMainMenu, .prepare = prepare}, [&] {
        Press("btn_mm_career");
        Click("career_next");
        WaitForScene(KorvanSelectBoxer);
        game->Step(0.5);
        for (int bout = 1; bout <= bouts; ++bout) {
            // Counts from 1/11 to 10/11. A mismatch leaves the test at once, since the bouts after
            // it would mean nothing.
            ASSERT_EQ(TextOf("txt20"), std::to_string(bout) + "/11");
            WinBout("fight01");
            EXPECT_FALSE(CanPress("fight01")) << "the standings come first";
            // Looks at the standings after nine wins, when the 27 points make three for each.
            if (bout == bouts - 1) {
                EXPECT_EQ(TextOf("rank2"), "Your Rank: 1");
                EXPECT_EQ(TextOf("StatInfo000/txt502"), "Champ");
                EXPECT_EQ(TextOf("StatInfo000/txt507"), "27");
                Shot("standings_first");
            }
            // The standings have to be left before the next bout can be started.
            Press("ranknext");
        }
        EXPECT_EQ(Energy(), 0);

        Click("btn11selectboxer");
        WaitForScene(KorvanMainMenu);
        Press("btn_mm_career");
        Press("arrows01");
        // Goes straight on to the selection without paying, which shows that the second
        // championship has been opened by the wins.
        Click("career_next");
        WaitForScene(KorvanSelectBoxer);
        game->Step(0.5);
        EXPECT_EQ(SpriteOf("careerleve"), "career_title_2");
        EXPECT_TRUE(CanPress("fight01"));
    });
}

} // namespace
} // namespace Zembra::Korvan
