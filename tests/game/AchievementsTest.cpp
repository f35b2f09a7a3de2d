/*
 * Covers achievements, their rewards and the seven-day bonus against the game's database and
 * stored preferences. Counters post events through the EventManager, and the fixture collects
 * their keys in `reached`. Rewards are judged by the change in bucks or coins, so a double payment
 * shows as a wrong sum. Days pass by shifting the wall clock or by backdating the last visit.
 */
#include "framework/Events/EventManager.h"
#include "framework/Times/DatePrefs.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Achievements/KorvanDailyBonus.h"
#include "game/Data/KorvanSqlite.h"
#include "host/prefs/Prefs.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using testing::ElementsAre;

class Rewards : public EngineTest {
protected:
    Rewards() { Listen(); }

    // Separate from the constructor because a test that restarts the engine has to register again.
    void Listen() {
        EventManager::GetInstance().Register<AbsAchievementEvent>(
            [this](const AbsAchievementEvent& event) { reached.push_back(event.GetKey()); });
    }
    static KorvanAchievement& Counters() { return KorvanAchievement::GetInstance(); }
    static KorvanSqlite& Db() { return KorvanSqlite::GetInstance(); }

    std::vector<std::string> reached;
};

TEST_F(Rewards, AnAchievementIsPostedOnceAndItsCounterStartsAgainInEachRun) {
    for (int i = 0; i < 29; ++i) Counters().knockDownOpponent += 1;
    Counters().skillCount = 3;
    Counters().openTimes = 4;
    EXPECT_THAT(reached, ElementsAre("KorvanMania", "DailyBonusEvent"));

    Restart();
    Listen();
    // The list belongs to the fixture and outlives the restart, so the first run's keys must go.
    reached.clear();
    for (int i = 0; i < 10; ++i) Counters().knockDownOpponent += 1;
    Counters().skillCount = 2;
    EXPECT_THAT(reached, ElementsAre("DoubleSkills"));
    // Not set in this run, so the 4 can only have been stored by the run before.
    EXPECT_EQ(Counters().openTimes.Get(), 4);
}

TEST_F(Rewards, EveryRowHasItsClassAndPaysOnce) {
    const auto events = Db().GetAchievements();
    ASSERT_EQ(events.size(), Db().SelectAll<AchievementsRow>().size());
    int due = Db().GetBucks();
    for (const auto& event : events) {
        // Adds each reward once although it is claimed twice, so a second payment would break the
        // final sum.
        due += Db().GetAchievement(*event)->nReward;
        event->Reward();
        event->Reward();
    }
    EXPECT_EQ(Db().GetBucks(), due);
}

TEST_F(Rewards, ARewardThatCouldNotBePaidCanStillBeClaimed) {
    const auto event = Db().GetAchievements().front();
    KorvanDailyBonus bonus;
    // Makes a day available first, so that there is a bonus to claim when the payment fails.
    bonus.OnHappen(0);
    // Without these rows the payment throws, and neither reward may then be marked as taken.
    Db().DeleteAll(Remaining());
    EXPECT_ANY_THROW(event->Reward());
    EXPECT_ANY_THROW(bonus.OnReward());
    EXPECT_FALSE(event->IsRewarded());
    EXPECT_TRUE(bonus.AvailableRewarded());
}

/// A letter for each of the seven days: Unavailable, Available or Rewarded.
std::string Days() {
    std::string letters;
    for (const auto state : KorvanDailyBonus().GetDailyStates()) letters += EnumName(state).front();
    return letters;
}

void SetDays(std::string_view letters) {
    KorvanDailyBonus::DailyStates states;
    // The letter's position becomes the enumerator's value, so "UAR" must keep the order of
    // DailyState, and other letters must not be passed.
    for (const char letter : letters) states.push_back(KorvanDailyBonus::DailyState(std::string("UAR").find(letter)));
    KorvanDailyBonus().SetDailyStates(states);
}

TEST_F(Rewards, TheDailyBonusMovesOnByCalendarDays) {
    // One day on, the next day opens and an unclaimed one stays. After two days the row starts
    // again, as it does after a fully claimed week. A last visit in the future, -3, changes
    // nothing.
    const struct {
        const char* before;
        int daysAgo;
        const char* after;
    } cases[] = {
        {"UUUUUUU", 1, "AUUUUUU"}, {"RRAUUUU", 1, "RRAAUUU"}, {"RRUUUUU", 0, "RRUUUUU"}, {"RRUUUUU", -3, "RRUUUUU"},
        {"RRAUUUU", 2, "AUUUUUU"}, {"RRRRRRR", 1, "AUUUUUU"}, {"RRRRRRA", 1, "RRRRRRA"},
    };
    for (const auto& [before, daysAgo, after] : cases) {
        SetDays(before);
        KorvanDailyBonus bonus;
        bonus.SetLastDateTime(DateTime::Today().AddDays(-daysAgo));
        // Tells whether a new calendar day was met, not whether a letter changed: RRRRRRA gives
        // true and stays as it is.
        EXPECT_EQ(bonus.OnHappen(0), daysAgo > 0);
        // The first call has stored today's date, so a second one on the same day finds nothing
        // new.
        EXPECT_FALSE(bonus.OnHappen(0));
        EXPECT_EQ(Days(), after) << before << ", " << daysAgo << " days ago";
    }
    EXPECT_TRUE(reached.empty());
}

TEST_F(Rewards, TwoWeeksPayTheGlovesAndThenTheirAlternative) {
    constexpr int sixDays = 100 + 150 + 200 + 250 + 300 + 350;
    const int start = Db().GetCoins();
    KorvanDailyBonus checker;
    for (int day = 1; day <= 14; ++day) {
        checker.OnHappen(0);
        KorvanDailyBonus().OnReward();
        checker.OnReward(); // Its own view of the days is out of date by now.
        // Day 7 pays in gloves. On day 14 they are already owned, so 700 coins come instead: 2 x
        // 1350 + 700 = 3400 in all.
        EXPECT_EQ(Db().Own("Gloves_05"), day >= 7);
        Time::ShiftWall(24 * 3600);
    }
    EXPECT_EQ(Db().GetCoins() - start, 2 * sixDays + 700);
    EXPECT_THAT(reached, ElementsAre("Addictive"));
}

TEST_F(Rewards, DamagedDailyBonusTextsReadAsAFirstStart) {
    Prefs::SetString("DailyBonusEvent_time", "soon");
    Prefs::SetString("DailyBonusEvent_daily", "?,,available");
    EXPECT_TRUE(KorvanDailyBonus().OnHappen(0));
    // The expected date is today on the test's wall clock, which stands at 15 January 2030.
    EXPECT_EQ(Prefs::GetString("DailyBonusEvent_time"), "01/15/2030 00:00:00");
    EXPECT_EQ(Prefs::GetString("DailyBonusEvent_daily"),
              "Available,Unavailable,Unavailable,Unavailable,Unavailable,Unavailable,Unavailable");
    EXPECT_THROW(KorvanDailyBonus().GetDailyState(-1), std::out_of_range);
}

} // namespace
} // namespace Zembra::Korvan
