/*
 * Checks the daily bonus, the limited offer and the achievements across several starts of the
 * game. What one launch stores is found by the next one in the same test, so the order of the
 * launches matters, and closedFor decides how many days or hours have passed in between. Most
 * steps press buttons as a player would; a few execute the commands directly or send the message
 * to reach cases that the buttons do not offer. Balances are compared as "coins bucks", and a
 * veteran starts with 500 and 10.
 */
#include "framework/Times/DateTime.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Commands/RewardCommands.h"
#include "game/Data/KorvanPref.h"
#include "host/time/Time.h"
#include "journeys/ShopJourney.h"

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using namespace std::chrono_literals;
using ::testing::StartsWith;

class Rewards : public ShopJourney {
protected:
    /// Comes back after a while, and starts as the game does.
    void Return(std::chrono::seconds closedFor, const std::function<void()>& play) {
        LaunchOptions options = Veteran("");
        options.closedFor = closedFor;
        Launch(options, play);
    }

    /// The same, from the moment at which the daily bonus has opened by itself.
    void ReturnForBonus(std::chrono::seconds closedFor, const std::function<void()>& play) {
        // The bonus opens by itself some time after the start, so the body may run only once its
        // close button can be pressed. The half second lets the panel come to rest.
        Return(closedFor, [&] {
            WaitUntil("the daily bonus", [] { return CanPress("close_dailybonus"); });
            game->Step(0.5);
            play();
        });
    }

    /// The numbers of the days that can be claimed.
    static std::string DaysOnOffer() {
        // Asks for each of the buttons day1 to day7 in turn, so the result is in ascending order:
        // "23" when the second and third day can be claimed, and an empty text when none can or
        // the panel is closed.
        std::string days;
        for (const char day : std::string_view("1234567")) {
            if (CanPress(std::string("day") + day)) days += day;
        }
        return days;
    }
};

TEST_F(Rewards, ANewcomerSeesNeitherTheDailyBonusNorTheOffer) {
    Launch({.dailyBonus = true}, [&] {
        WaitUntil("the menu", [] { return CanPress("btn_mm_achieve"); });
        // Opens the options and leaves them again, so that the menu is also checked after it has
        // been shown a second time.
        Press({"btn_options", "btn11options"});
        game->Step(2);
        for (const char* button : {"btn_mm_dailybonus", "btn_mm_limited", "close_dailybonus", "close_limited"}) {
            EXPECT_FALSE(CanPress(button)) << button;
        }
    });
}

TEST_F(Rewards, SevenDaysPayCoinsAndThenTheGloves) {
    // The first day pays 100 coins. The two texts are the amount that floats up and the sum added,
    // and both are gone again a second later.
    ReturnForBonus(0h, [&] {
        EXPECT_EQ(DaysOnOffer(), "1");
        EXPECT_FALSE(CanPress("closeDailyBonus")) << "a day alone is claimed by its own button";
        Click("day1");
        game->Step(0.3);
        EXPECT_EQ(TextOf("currencytxt") + " " + TextOf("addtxtup1"), "+ 100 100");
        EXPECT_EQ(TimesHeard(R::Sound::fx_coins), 1);
        EXPECT_EQ(DaysOnOffer(), "");
        Shot("daily_claimed");
        game->Step(1);
        EXPECT_EQ(TextOf("currencytxt") + TextOf("addtxtup1"), "");
    });
    // A day later the second day is on offer but is left unclaimed. The balance stays at 500 + 100
    // = 600.
    ReturnForBonus(24h, [&] {
        Press({"close_dailybonus"});
        EXPECT_EQ(Balances(), "600 10") << "this way out pays nothing";
    });
    // The day left over joins the new one, so two can be claimed at once. Together they pay 350
    // coins: 600 + 350 = 950.
    ReturnForBonus(24h, [&] {
        EXPECT_EQ(DaysOnOffer(), "23");
        EXPECT_EQ(TextOf("dailycount"), "2");
        EXPECT_TRUE(Sees("Claim all"));
        Shot("daily");
        Press({"closeDailyBonus"});
        EXPECT_EQ(Balances(), "950 10");
        EXPECT_EQ(TextOf("dailycount"), "");
    });
    // Three more days, each claimed on its own, add 900 coins in all and bring the balance to
    // 1,850.
    for (const char* day : {"day4", "day5", "day6"}) ReturnForBonus(24h, [&] { Press({day}); });
    ReturnForBonus(24h, [&] {
        Press({"day7"});
        EXPECT_TRUE(Db().Own("Gloves_05"));
        EXPECT_EQ(Balances(), "1,850 10");
        // The seventh day pays in gloves, so the balance is still that of the sixth day and no
        // coins are heard.
        EXPECT_EQ(TimesHeard(R::Sound::fx_coins), 0);
        EXPECT_EQ(TextOf("dayrow7/txt01"), "Pro Gloves");
        Shot("daily_gloves");
    });
    // The eighth day begins a new week. The gloves are owned by now, so the last row offers 700
    // coins in their place.
    ReturnForBonus(24h, [&] {
        EXPECT_EQ(DaysOnOffer(), "1");
        EXPECT_EQ(TextOf("dayrow7/txt01"), "700");
        EXPECT_THAT(TextOf("guide"), StartsWith("Get 2000+ coins"));
    });
}

TEST_F(Rewards, TheGlovesThatCannotBeStoredLeaveTheWeekAsItWas) {
    for (const char* day : {"day1", "day2", "day3", "day4", "day5", "day6"}) {
        // The first launch comes right away, since nothing has been claimed yet; each later one
        // needs a full day. The string_view makes this a comparison of texts, not of pointers.
        ReturnForBonus(day == std::string_view("day1") ? 0h : 24h, [&] { Press({day}); });
    }
    ReturnForBonus(24h, [&] {
        // While it stands in place of the settings' journal, they cannot be written.
        const std::filesystem::path blocked = dataFolder.Path() + "/prefs.db-journal";
        std::filesystem::create_directory(blocked);
        Press({"day7"});
        game->Step(1);
        // The folder has to go before the second attempt, which must be able to write the settings
        // again. It is empty, so a plain remove is enough.
        std::filesystem::remove(blocked);
        EXPECT_FALSE(Db().Own("Gloves_05"));
        EXPECT_FALSE(Prefs::Has(PrefKeys::dbday)) << "the day of gloves that were refused";
        // Days one to six were claimed, and the refused one is still open, so it stands alone and
        // can be pressed again.
        EXPECT_EQ(DaysOnOffer(), "7");

        Press({"day7"});
        EXPECT_TRUE(Db().Own("Gloves_05"));
        EXPECT_EQ(Prefs::GetString(PrefKeys::dbday), DateTime::Today().ToString());
    });
}

TEST_F(Rewards, AMissedDayStartsTheWeekAgainAndOnlyAnAvailableDayPays) {
    // Opens the bonus and claims nothing; the visit alone is enough to make the next day count as
    // the second.
    ReturnForBonus(0h, [] {});
    ReturnForBonus(24h, [&] { EXPECT_EQ(DaysOnOffer(), "12"); });
    // Two days have passed since the last visit, so one was missed. The two unclaimed days are
    // gone and the week is back at its first.
    ReturnForBonus(48h, [&] {
        EXPECT_EQ(DaysOnOffer(), "1");
        UIEvent& button = *SceneObject::Find("day1")->GetComponent<UIEvent>();
        // Executes the command without regard to which buttons can be pressed. Its days count from
        // zero, so 1 and 6 stand for the second and the seventh, neither of which is on offer.
        // Hence the coins stay at 500 and the gloves are not handed out.
        for (const int day : {1, 6}) Commander::GetInstance().Execute<DailyBonusReward>(button, day);
        EXPECT_EQ(Db().GetCoins(), 500);
        EXPECT_FALSE(Db().Own("Gloves_05"));
    });
}

TEST_F(Rewards, TheCheckOpensADayOnceInARunAndAMessagePaysIt) {
    Return(0h, [&] {
        ReachMenu();
        KorvanPref::GetInstance().playedOnce = true;
        // Moves the wall clock on by a week while the game keeps running, so the check finds a new
        // day without a restart. The long absence also earns an achievement.
        Time::ShiftWall(7 * 24 * 3600);
        Commander::GetInstance().Execute<DailyBonusCheck>();
        game->Step(0.5);
        EXPECT_EQ(TextOf("reached"), "The Comeback");
        EXPECT_EQ(DaysOnOffer(), "1");

        Press({"close_dailybonus"});
        // The day is still unclaimed, yet a second check in the same run must not open the panel
        // again.
        Commander::GetInstance().Execute<DailyBonusCheck>();
        game->Step(0.5);
        EXPECT_EQ(DaysOnOffer(), "");

        // Pays the first day's 100 coins although the panel is closed: the message goes to the
        // object and not through a button.
        SceneObject::Find("_UI_Rewards")->SendMessage({"Reward"});
        EXPECT_EQ(Balances(), "600 10");
    });
}

TEST_F(Rewards, TheOfferCostsTwentyBucksAndIsThenGone) {
    // One buck short of the price, so the first attempt has to be refused.
    Launch(Veteran("", [] { Db().SetBucks(19); }), [&] {
        ReachMenu();
        Shot("menu");
        Press({"btn_mm_limited"});
        // The offer lasts 48 hours, and some seconds have gone by since it began.
        EXPECT_THAT(TextOf("limited_time_left"), StartsWith("Time Left: 47:59:"));
        Shot("offer");
        Press({"btnbuylimited"});
        EXPECT_TRUE(CanPress("adsback"));
        EXPECT_FALSE(Db().Own("Gloves_07"));

        Db().SetBucks(20);
        Press({"btn11bucks", "btn_mm_limited", "btnbuylimited"});
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
    // A new start shows that the purchase was stored: the twenty bucks are spent, the three items
    // are owned, and the offer stays away.
    Return(1h, [&] {
        ReachMenu();
        EXPECT_EQ(Balances(), "500 0");
        for (const char* item : {"Gloves_07", "Trunks_07", "Shoes_04"}) EXPECT_TRUE(Db().Own(item)) << item;
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
}

TEST_F(Rewards, TheOfferSellsNothingThatThePlayerOwnsAlready) {
    const auto ownAll = [] {
        for (const char* id : {"Gloves_07", "Trunks_07", "Shoes_04"}) {
            const std::shared_ptr<Props> item = Db().GetProps(id);
            item->Own = true;
            Db().Update(item);
        }
        // Enough for the offer, so a balance of 20 afterwards shows that the press was turned down
        // because of the items and not for want of money.
        Db().SetBucks(20);
    };
    Launch(Veteran("", ownAll), [&] {
        ReachMenu();
        Press({"btn_mm_limited", "btnbuylimited"});
        EXPECT_EQ(Balances(), "500 20");
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
}

TEST_F(Rewards, TheOfferRunsOutAfterTwoDays) {
    Return(0h, [&] { ReachMenu(); });
    // Leaves less than a minute of the 48 hours. The offer is then opened and runs out in front of
    // the player, which must take away both the panel's button and the menu's.
    Return(47h + 59min, [&] {
        ReachMenu();
        EXPECT_THAT(TextOf("limited_time"), StartsWith("00:00:"));
        Press({"btn_mm_limited"});
        game->Step(40);
        EXPECT_FALSE(CanPress("btnbuylimited"));
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
    Return(1h, [&] {
        ReachMenu();
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
}

TEST_F(Rewards, TheCheaperTrainingEndsTheOffer) {
    // Gives exactly the price of the special at place 3, the one bought below.
    Launch(Veteran("", [] { Db().SetBucks(PriceOf({3})); }), [&] {
        ReachMenu();
        Press({"btn12", "Props003/btn101", "btn11ss"});
        // Shows that the menu is back and its buttons work, so the missing offer button is not
        // just hidden behind a panel.
        EXPECT_TRUE(CanPress("btn_mm_dailybonus"));
        EXPECT_FALSE(CanPress("btn_mm_limited"));
    });
}

TEST_F(Rewards, AnAchievementIsAnnouncedClaimedAndPaidOnce) {
    const std::string justLoveIt = "KorvanAchievementEvent000/";
    Return(0h, [&] {
        ReachMenu();
        EXPECT_EQ(TimesHeard(R::Sound::fx_achivement_pop), 0) << "the daily bonus has no banner";
        Press({"btn_mm_achieve"});
        EXPECT_EQ(SpriteOf(justLoveIt + "frame01/achievements01"), "achievements_01_not");
        EXPECT_FALSE(CanPress("btn_claim"));
        Press({"close_achievement"});

        // Puts the time played close to what the achievement needs, so only the last seconds have
        // to be waited for.
        KorvanAchievement::GetInstance().oneGameSec = 290;
        WaitUntil("the banner", [] { return TextOf("reached") == "Just Love It"; });
        game->Step(0.5);
        EXPECT_EQ(TextOf("achievetxt"), "1");
        Shot("banner");
        game->Step(2);
        EXPECT_EQ(TextOf("reached"), "");

        Press({"btn_mm_achieve"});
        Shot("achievements");
        Press({justLoveIt + "btn_claim"});
        // The claim pays two bucks, 10 + 2 = 12, and the count of open claims disappears from the
        // menu.
        EXPECT_EQ(Balances(), "500 12");
        EXPECT_EQ(TextOf("achievetxt"), "");
    });
    // After a restart the entry is marked as done and has no button, so the two bucks cannot be
    // collected again.
    Return(1h, [&] {
        ReachMenu();
        Press({"btn_mm_achieve"});
        EXPECT_EQ(SpriteOf(justLoveIt + "completed"), "icon_done");
        EXPECT_FALSE(CanPress("btn_claim"));
        EXPECT_EQ(Balances(), "500 12");
        Shot("achievements_paid");
    });
}

} // namespace
} // namespace Zembra::Korvan
