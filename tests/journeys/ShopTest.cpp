/*
 * Tests the shop of specials, rings and currencies from each scene that can open it: what a
 * purchase changes, how videos and energy depend on the clock, and whether leaving the shop brings
 * back the screen behind it. Tests move the wall clock with Time::ShiftWall where minutes have to
 * pass and step the game where it has to react. Screens are compared as sets of everything drawn
 * or pressable, so a leftover or lost widget shows up by its path. Several tests launch the game
 * more than once and build on what the previous run has stored.
 */
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/UI/Handler/UIHandlerShopSpecial.h"
#include "host/core/Screen.h"
#include "host/time/Time.h"
#include "host/ui/HitArea.h"
#include "journeys/ShopJourney.h"
#include "support/Touch.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using namespace R::Scene;
using ::testing::StartsWith;

/// The buttons of the specials.
const std::string doubleRewards = "specialgrid/Props000/btn101", doubleEnergy = "specialgrid/Props001/btn101",
                  gymVipA = "specialgrid/Props002/btn101", gymVipB = "specialgrid/Props003/btn101",
                  allSkills = "specialgrid/Props004/btn101", fullCustomization = "specialgrid/Props005/btn101";

// Meant for the prepare hook: the scene has to find the type when it opens, as setting it later
// would not choose the panel.
void OpenOnGymPanel() {
    KorvanSceneParam::Get<KorvanBoxerSceneParam>(KorvanBoxer)->sceneType = SceneType::Gym;
}

// Fills in what the selection otherwise receives from the scene before it, so a test can open it
// directly on a career's pairing or on the statistics of a bout. The career and both boxers have
// to be there along with the type.
void OpenSelectionOn(SceneType type) {
    KorvanSelectBoxerParam& selection = SelectionParam();
    selection.sceneType = type;
    selection.career = KorvanSqlite::GetInstance().GetCareers().front();
    selection.player1Info = KorvanSqlite::GetInstance().GetPlayerInfo();
    selection.player2Info = KorvanSqlite::GetDebugOppent();
    Prefs::SetString(PrefKeys::openutilspanel, type == SceneType::FinalStats ? "quick" : "career");
}

class Shop : public ShopJourney {
protected:
    void WatchVideo(const std::string& button) {
        Press({button});
        // The break covers the screen with a text of its own; once that is empty the video is
        // over. The short step after it lets the reward reach the labels.
        WaitUntil("the video's end", [] { return TextOf("overlay").empty(); });
        game->Step(0.1);
    }

    /// A break is ready again five minutes after the last one closed.
    void WaitForTheNextVideo() {
        // Only the wall clock moves, so the wait costs no time in the game; the step lets the
        // buttons notice it.
        Time::ShiftWall(5 * 60);
        game->Step(0.1);
    }

    /// As bouts do, a point at a time.
    void SpendEnergy(int left) {
        game->Step(0.1);
        // Counts down from 5, so it expects full energy at the start. A frame runs after each
        // point, which lets the game see every loss on its own: for 4 left that is one point, for
        // 0 it is five.
        for (int point = 5; point > left; --point) {
            KorvanPref::GetInstance().energyCurrent -= 1;
            game->RunFrame();
        }
    }

    /// All that shows or takes a press, and the models that stand there.
    static std::set<std::string> Screen() {
        const InterfaceView view = Driver::Look();
        std::set<std::string> seen;
        for (const auto& label : view.labels) seen.insert("label " + label.path);
        // Includes the name of the picture, so a button that changes from lit to dark counts as a
        // difference even though its path is the same.
        for (const auto& sprite : view.sprites) seen.insert("sprite " + sprite.path + " " + sprite.sprite);
        for (const auto& button : view.buttons) seen.insert("button " + button.path);
        // The models are not part of the interface's view and have to be looked up as objects.
        for (const char* model : {"player1", "player2"}) {
            if (SceneObject::Find(model)) seen.insert(model);
        }
        return seen;
    }

    void ExpectEveryWayBack(const std::string& screen) {
        // Each way leaves the screen and ends on it again, through the shop, through the
        // currencies, or through one from within the other.
        const std::initializer_list<std::string> ways[] = {{"btn12", "btn11ss"},
                                                           {"btn22", "btn11bucks"},
                                                           {"btn12", "btn21", "btn11bucks"},
                                                           {"btn21", "btn12", "btn11ss"}};
        game->Step(1);
        const std::set<std::string> before = Screen();
        // Every way is compared with the same first picture, so a change left behind by one also
        // shows after the next.
        for (const auto& way : ways) {
            Press(way);
            std::vector<std::string> changed;
            // Lists what is in one set but not in the other, lost and added alike. It needs sorted
            // input, which std::set provides.
            std::ranges::set_symmetric_difference(before, Screen(), std::back_inserter(changed));
            EXPECT_THAT(changed, ::testing::IsEmpty())
                << screen << " after " << ::testing::PrintToString(std::vector(way));
        }
        Shot("back_" + screen);
    }
};

TEST_F(Shop, TheGymCardsAndAllSkillsShowInTheGymAtOnce) {
    const auto prepare = [] {
        OpenOnGymPanel();
        // The three specials bought below and five bucks more, so the balance afterwards shows
        // whether each was paid for exactly once.
        Db().SetBucks(PriceOf({2, 3, 4}) + 5);
    };
    Launch(Veteran(KorvanBoxer, prepare), [&] {
        game->Step(0.5);
        // Changes two of the counts to something other than full, so that the effect of the cards
        // can be seen.
        KorvanPref::GetInstance().gymSandbagCount = 0;
        KorvanPref::GetInstance().gymSquatCount = 2;
        // Taken before the purchase; it is compared with the halved price further down.
        const int price = std::stoi(TextOf("addexp01/label"));

        Press({"btn12"});
        Shot("shop");
        Press({gymVipA});
        EXPECT_EQ(TextOf("reached"), "An Edge");
        Shot("shop_bought");
        // The first card is pressed again although it has been bought. Three sounds, not four,
        // show that this did nothing.
        Press({gymVipA, gymVipB, allSkills});
        EXPECT_EQ(Balances(), "500 5") << "each is paid for once";
        EXPECT_EQ(TimesHeard(R::Sound::fx_purchased), 3);

        Press({"btn11ss"});
        // The three counts joined without a space: 1, 2 and 2.
        EXPECT_EQ(TextOf("training01/left/count") + TextOf("training02/left/count") + TextOf("training03/left/count"),
                  "122");
        EXPECT_EQ(std::stoi(TextOf("addexp01/label")), price / 2);
        // Puts the first skill to use from its pop-up. It came with the purchase of all skills, so
        // nothing more is paid.
        Press({"ragepunch+", "Skill000/btn31", "close_skill"});
        EXPECT_EQ(SpriteOf("ragepunch01"), "skill_01");
        EXPECT_EQ(Balances(), "500 5") << "the skill is his already";
    });
    // A second start shows that the purchases and the balance were stored.
    Launch(Veteran(KorvanBoxer), [&] {
        Press({"btn12"});
        EXPECT_EQ(Balances(), "500 5");
        EXPECT_EQ(SpriteOf(gymVipB), "purchased_01");
    });
}

TEST_F(Shop, FullCustomizationRefillsTheListOfItems) {
    Launch(Veteran(KorvanBoxer, [] { Db().SetBucks(PriceOf({5})); }), [&] {
        // Counts the items in the list whose button shows a price, told by the start of its
        // picture's name.
        const auto pricedItems = [] {
            return std::ranges::count_if(Driver::Look().sprites, [](const auto& each) {
                return each.path.find("profilelistgrid") != std::string::npos && each.sprite.starts_with("button_10");
            });
        };
        game->Step(1);
        // Turns the pages until something with a price is in sight, five times at most. Without
        // such an item the later count of zero would prove nothing.
        for (int turn = 0; turn < 5 && pricedItems() == 0; ++turn) Press({"inv_arrows3"});
        EXPECT_GT(pricedItems(), 0);
        Press({"btn12", fullCustomization, "btn11ss"});
        EXPECT_EQ(pricedItems(), 0);
        EXPECT_EQ(Balances(), "500 0");
    });
}

TEST_F(Shop, DoubleEnergyFillsUpByTheClock) {
    Launch(Veteran(KorvanSelectBoxer, [] { Db().SetBucks(PriceOf({1})); }), [&] {
        Press({"btn12", doubleEnergy});
        // The purchase raises the limit and not the energy itself.
        EXPECT_EQ(TextOf("energyCount"), "5/10");
        // A point takes 15 minutes: 74 minutes make four, 5 + 4 = 9, and the minute after that
        // completes the fifth.
        Time::ShiftWall(74 * 60);
        game->Step(0.1);
        EXPECT_EQ(TextOf("energyCount"), "9/10");
        Time::ShiftWall(60);
        game->Step(0.1);
        EXPECT_EQ(TextOf("energyCount"), "10/10");
    });
}

TEST_F(Shop, DoubleRewardsDoubleThePurse) {
    const auto prepare = [] {
        Db().SetBucks(PriceOf({0}));
        const std::shared_ptr<Player> champion = Db().GetPlayer();
        // Strong enough to win with the same simple punch over and over.
        champion->Power = champion->Stamina = champion->Health = 9000;
        Db().InsertOrUpdate(champion);
    };
    Launch(Veteran(KorvanSelectBoxer, prepare), [&] {
        Press({"btn12", doubleRewards, "btn11ss", "btn_ss_next", "fight01"});
        WaitForScene(KorvanPlaying);
        for (int punch = 0; punch < 200 && !CanPress("btn100"); ++punch) {
            game->Tap({0.4f, 0.5f});
            game->Step(0.7);
        }
        // A veteran's 500 coins and twice the purse of boxer 2, the opponent first proposed.
        EXPECT_EQ(Db().GetCoins(), 500 + 2 * Db().GetBoxer(2)->AwardCoins);
    });
}

TEST_F(Shop, TooLittleCurrencyLeadsToItsVideoAndThenBuysARing) {
    // Forty coins short of the second ring, which is just what one video pays.
    Launch(Veteran(KorvanSelectBoxer, [] { Db().SetCoins(Db().GetScenes().at(1)->NumCurrency - 40); }), [&] {
        Press({"btn12", "btn_rings"});
        EXPECT_EQ(TextOf("ringgrid/Scene000/title01"), "Harbour Yard") << "the first ring is not sold";
        Shot("shop_rings");

        // This ring is paid for in bucks, so the refusal offers the video for bucks and not the
        // one for coins.
        Press({"Scene003/btn101"});
        EXPECT_FALSE(CanPress("adsbackcoin"));
        Shot("bucks");
        WatchVideo("adsback");
        // The wait is shared by all videos: the one for coins is not ready until five minutes
        // after the one for bucks.
        WaitForTheNextVideo();
        Press({"btn12", "btn_rings", "Scene000/btn101"});
        EXPECT_FALSE(CanPress("adsback"));
        Shot("coins");
        WatchVideo("adsbackcoin");

        // Pressed twice, paid once: the coins reach exactly zero, and the 11 bucks are the first
        // 10 and the one from the video.
        Press({"btn12", "btn_rings", "Scene000/btn101", "Scene000/btn101"});
        EXPECT_EQ(Balances(), "0 11");
        EXPECT_EQ(TextOf("reached"), "On Tour");
        Shot("shop_ring_bought");
        Press({"btn11ss", "arrows01r", "btn_ss_next"});
        EXPECT_TRUE(CanPress("fight01")) << "the ring is open";
    });
}

TEST_F(Shop, AVideoIsAHalfMinuteBreakThatIsReadyAgainFiveMinutesAfterItClosed) {
    Launch(Veteran(KorvanMainMenu), [&] {
        ReachMenu();
        Press({"btn22"});
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_anniu_juse") << "lit while ready";
        Press({"adsbackcoin"});
        // Stops a second before the end: the break still covers the screen and nothing has been
        // paid.
        game->Step(29);
        EXPECT_TRUE(Sees("Corner break"));
        EXPECT_EQ(Balances(), "500 10");
        game->Step(1);
        EXPECT_FALSE(Sees("Corner break"));
        EXPECT_EQ(Balances(), "540 10");
        // Taken right after the break has closed, as the five minutes are counted from here.
        const Time::WallTime closed = Time::Wall();

        // Not ready: the button is dark, and pressed it shows and pays nothing. So does the energy pop-up's.
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_guanggao_anniu");
        Press({"adsbackcoin", "btn11bucks", "btn21", "adsback"});
        EXPECT_FALSE(Sees("Corner break"));
        EXPECT_EQ(Balances(), "540 10");
        // With full energy there would be nothing to offer, so one point is taken away to get at
        // the pop-up and its video.
        KorvanPref::GetInstance().energyCurrent = 4;
        Press({"btn11bucks", "btnenerger", "adsbacken"});
        EXPECT_TRUE(CanPress("closeenergy"));
        EXPECT_FALSE(Sees("Corner break"));
        Press({"closeenergy", "btn22"});

        // The presses since then have used up an unknown part of the five minutes, so the rest is
        // worked out from the clock. Moving it to three seconds before the end makes both sides of
        // the limit testable: two seconds short after one step, just past it after the next.
        const std::chrono::duration<double> untilReady = closed + std::chrono::minutes(5) - Time::Wall();
        Time::ShiftWall(untilReady.count() - 3);
        game->Step(1);
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_guanggao_anniu") << "five minutes from the close, not the start";
        game->Step(2.1);
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_anniu_juse");
        WatchVideo("adsbackcoin");
        EXPECT_EQ(Balances(), "580 10");
    });
}

TEST_F(Shop, AGameClosedAndStartedAgainStillWaitsForTheNextVideo) {
    Launch(Veteran(KorvanMainMenu), [&] {
        ReachMenu();
        Press({"btn22"});
        WatchVideo("adsbackcoin");
    });
    using namespace std::chrono_literals;
    // One minute after the video the button must still be dark, so the time of the last break has
    // to outlive the game.
    Launch({.scene = KorvanMainMenu, .closedFor = 1min}, [&] {
        ReachMenu();
        Press({"btn22"});
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_guanggao_anniu") << "dark a minute after the last";
        Press({"adsbackcoin"});
        EXPECT_FALSE(Sees("Corner break"));
    });
    // Four minutes more make five in all since the break.
    Launch({.scene = KorvanMainMenu, .closedFor = 4min}, [&] {
        ReachMenu();
        Press({"btn22"});
        EXPECT_EQ(SpriteOf("adsbackcoin"), "UI_anniu_juse");
    });
}

TEST_F(Shop, SpentEnergyComesBackByVideoOrForFiveBucks) {
    Launch(Veteran(KorvanSelectBoxer, [] { Db().SetBucks(4); }), [&] {
        SpendEnergy(0);
        // Without energy the fight button opens the pop-up, and the offer there costs five bucks,
        // one more than he has.
        Press({"btn_ss_next", "fight01", "btnenergy"});
        EXPECT_EQ(TextOf("energyLeft"), "0/5") << "four bucks are refused in silence";
        Shot("energy");
        WatchVideo("adsbacken");
        EXPECT_FALSE(CanPress("closeenergy"));
        // The video gives a single point and closes the pop-up.
        EXPECT_EQ(TextOf("energyCount"), "1/5");

        Press({"btnenerger", "closeenergy", "btn21"});
        WaitForTheNextVideo();
        // The fifth buck comes from the other video, which makes the refill affordable: 4 + 1 - 5
        // = 0.
        WatchVideo("adsback");
        Press({"btnenerger", "btnenergy"});
        EXPECT_EQ(Balances(), "500 0");
        EXPECT_EQ(TextOf("energyCount"), "5/5");
        EXPECT_FALSE(CanPress("closeenergy"));
    });
    Launch(Veteran(KorvanSelectBoxer, [] { OpenSelectionOn(SceneType::FinalStats); }), [&] {
        Db().SetBucks(5);
        // The run before ended with energy filled up to 5, which is where the countdown has to
        // start.
        SpendEnergy(0);
        Press({"fight02", "btnenergy"});
        EXPECT_EQ(TextOf("energyCount"), "5/5");
        // The refill does not start the bout by itself; the player is still on the statistics and
        // can press again.
        EXPECT_TRUE(CanPress("fight02"));
    });
    Launch(Veteran(KorvanMainMenu), [&] {
        ReachMenu();
        SpendEnergy(4);
        Press({"btn_options", "btnenerger"});
        // Just under the 15 minutes that a point takes, since a few seconds have passed since it
        // was spent.
        EXPECT_THAT(TextOf("energyWait"), StartsWith("+1 Wait   00:14:5"));
        // Brings back the missing point while the pop-up is open.
        Time::ShiftWall(15 * 60);
        game->Step(0.1);
        EXPECT_FALSE(CanPress("closeenergy")) << "there is nothing left to offer";
    });
}

TEST_F(Shop, LeavingItBringsBackTheMenusScreens) {
    Launch(Veteran(KorvanMainMenu), [&] {
        ReachMenu();
        ExpectEveryWayBack("menu");
        Press({"btn_options"});
        ExpectEveryWayBack("options");

        Press({"btn12"});
        const Vec2 backButton{0.05f, 0.05f};
        game->Tap(backButton);
        // Two taps at the same place without a wait in between. If the second one reached the
        // options behind the shop, it would close them and btn_music would be gone.
        game->Tap(backButton);
        game->Step(1);
        EXPECT_TRUE(CanPress("btn_music")) << "a double tap goes back once";

        Press({"btn11options", "btn_mm_career"});
        ExpectEveryWayBack("career");
    });
}

TEST_F(Shop, AFingerThatLiftsFromTheScreenBehindItLeadsNowhere) {
    Launch(Veteran(KorvanSelectBoxer), [&] {
        game->Step(1);
        const Vec2 next =
            SceneObject::Find("btn_ss_next")->Position() - SceneObject::Find("UI Root (2D)/Camera")->Position();
        // Positions are measured from the camera in the middle of the screen, touches from its
        // corner, so half the size is added. The full name is needed because the class has a
        // Screen of its own.
        const Vec2 point = next + Zembra::Screen::Size() / 2.0f;
        // Makes sure that the finger lands on the button; otherwise lifting it elsewhere would
        // prove nothing.
        ASSERT_EQ(Interface::HitAt(point)->Name(), "btn_ss_next");
        FeedFinger(FingerEvent::Phase::Down, point, 0, 1);
        // The shop opens while the finger is still down, so its release comes when the button it
        // touched is no longer in front.
        Press({"btn12"});
        FeedFinger(FingerEvent::Phase::Up, point, 0, 1);
        game->Step(1);
        // One step forward and one back must end on the rings again, which fails if the release
        // had already moved the selection on.
        Press({"btn11ss", "btn_ss_next", "btn11selectboxer"});
        EXPECT_TRUE(CanPress("btn_ss_next"));
    });
}

TEST_F(Shop, ByThePanelSwitcherItRemembersTheLastPanelOutsideItself) {
    Launch(Veteran(KorvanBoxer), [&] {
        game->Step(1);
        UISwitcher& switcher = UISwitcher::GetInstance();
        const auto shop = SceneObject::Find("ShopSpecial")->GetComponent<UIHandlerShopSpecial>();
        // Opens the shop again from itself and then from the currencies. Neither may replace the
        // remembered panel, or Back would lead to one of them and not to the profile.
        shop->Shop();
        shop->Shop();
        switcher.Show("buckspanel");
        shop->Shop();
        EXPECT_FALSE(SceneObject::Find("profilecustomizationpanel"));
        shop->Back();
        EXPECT_TRUE(SceneObject::Find("profilecustomizationpanel"));
    });
}

TEST_F(Shop, LeavingItBringsBackTheSelectionsScreens) {
    Launch(Veteran(KorvanSelectBoxer), [&] {
        ExpectEveryWayBack("rings");
        // Moves on to a locked opponent, so that the lock is part of the picture that has to come
        // back.
        Press({"btn_ss_next", "arrows05"});
        ExpectEveryWayBack("boxers");
    });
    Launch(Veteran(KorvanSelectBoxer, [] { OpenSelectionOn(SceneType::Career); }), [&] {
        ExpectEveryWayBack("pairing");
        Press({"showRank"});
        ExpectEveryWayBack("standings");
        Press({"btn11rank"});
        ExpectEveryWayBack("pairing_again");
    });
    Launch(Veteran(KorvanSelectBoxer, [] { OpenSelectionOn(SceneType::FinalStats); }), [&] {
        ExpectEveryWayBack("final_stats");
        Press({"btnNM"});
        EXPECT_TRUE(CanPress("fight01"));
        ExpectEveryWayBack("new_match");
    });
    const auto afterCareerBout = [] {
        OpenSelectionOn(SceneType::CareerLoop);
        // Makes the selection open on the standings, as it does after a career bout, with the
        // pairing behind them.
        Prefs::SetInt(PrefKeys::rankpanel, 1);
    };
    Launch(Veteran(KorvanSelectBoxer, afterCareerBout), [&] {
        ExpectEveryWayBack("standings_first");
        Press({"ranknext"});
        EXPECT_TRUE(CanPress("fight01"));
        ExpectEveryWayBack("next_bout");
    });
}

TEST_F(Shop, LeavingItBringsBackTheProfilesScreens) {
    // Without the finished tutorials the scene begins with the gift and the naming, a screen that
    // a veteran does not get to see.
    Launch({.scene = KorvanBoxer, .tutorialsDone = false}, [&] {
        Press({"btn_tutorialgift"});
        ExpectEveryWayBack("naming");
    });
    Launch(Veteran(KorvanBoxer), [&] { ExpectEveryWayBack("customization"); });
    Launch(Veteran(KorvanBoxer, OpenOnGymPanel), [&] {
        ExpectEveryWayBack("gym");
        // Visits the shop with the skills' pop-up open. The button behind it can be pressed
        // afterwards, so the pop-up did not come back.
        Press({"ragepunch+", "btn12", "btn11ss"});
        EXPECT_TRUE(CanPress("ragepunch+")) << "the skills' pop-up has closed";
    });
}

} // namespace
} // namespace Zembra::Korvan
