#include "framework/Times/BgTimer.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Platform/Platform.h"
#include "host/activity/Activity.h"
#include "host/core/Files.h"
#include "host/prefs/SavedSet.h"
#include "host/scene/Template.h"
#include "support/SceneChange.h"

#include <filesystem>

namespace Zembra::Korvan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// In seconds, the unit of both the clock shifts and the server's time.
constexpr int hour = 3600;
constexpr int day = 24 * hour;

/// The persistent services, on an activity that notes its calls.
class Services : public SceneChangeTest {
protected:
    // Answers the two time queries from the test's fields without noting them, so that the exact
    // lists of calls below are not filled with queries. Any other method is noted by name and gets
    // an empty answer.
    struct Phone : Activity {
        explicit Phone(Services& owner) : test(owner) {}
        Json Call(std::string_view method, const std::vector<Json>&) override {
            if (method == "internalGetTimeLeft") return test.coverTimeLeft;
            if (method == "internalGetServerTime") return test.serverTime;
            test.calls.emplace_back(method);
            return {};
        }
        Services& test;
    };

    // The engine belongs to a base class and would otherwise be destroyed after this class's
    // members. Ending it here keeps the list of calls and the two times alive for whatever the
    // services still call while they shut down.
    ~Services() override { engine.reset(); }

    void Launch() {
        Activity::Replace(std::make_unique<Phone>(*this));
        Instantiate("Services");
        RunFrames();
    }

    // The clock moves before the restart, so the new launch already finds the time gone by.
    void LaunchAgainAfter(double seconds) {
        Time::ShiftWall(seconds);
        Restart();
        Launch();
    }

    // Empties the list as well, so each check sees only the calls made since the one before.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    int coverTimeLeft = 0;
    int serverTime = -1;
};

TEST_F(Services, AFirstLaunchIsCountedOnceHoweverOftenItsSceneReturns) {
    // A value that a first launch has to replace: it fills the energy to 5.
    Prefs::SetInt("energyCurrent", 1);
    Launch();
    EXPECT_EQ(KorvanPref::GetInstance().energyCurrent.Get(), 5);
    EXPECT_EQ(Prefs::GetString("welecomeback"), "01/15/2030 10:00:00");
    EXPECT_THAT(calls, Not(Contains("internalShowFullScreenSmall")));

    const Platform* platform = &Platform::Instance();
    // The scene returns with a second set of services, but the first Platform must remain the
    // instance, and the launch must not be counted again.
    ChangeScene();
    Instantiate("Services");
    RunFor(25);
    EXPECT_EQ(&Platform::Instance(), platform);
    EXPECT_EQ(KorvanAchievement::GetInstance().openTimes.Get(), 1);
    // Of 25 seconds 20 are counted, as play time is added in steps and the last one is not
    // complete.
    EXPECT_EQ(KorvanAchievement::GetInstance().totalGameSec.Get(), 20);
}

TEST_F(Services, ALaterLaunchKeepsTheEnergyAndCarriesOldTutorialFlagsOver) {
    Launch();
    // Neither the 5 of a first launch nor, with no time passing before the next one, a point
    // regained by waiting could be mistaken for this 2.
    KorvanPref::GetInstance().energyCurrent = 2;
    Prefs::SetInt("tutorialPlaying", 1);
    LaunchAgainAfter(0);
    EXPECT_EQ(KorvanPref::GetInstance().energyCurrent.Get(), 2);
    // The one old flag sets both new ones, 1 + 1.
    EXPECT_EQ(Prefs::GetInt("newtutorialPlaying") + Prefs::GetInt("T_Punch"), 2);
    EXPECT_THAT(calls, Contains("internalShowFullScreenSmall"));
}

// Without a copy of them the settings begin anew, and would teach him again and offer the gift that he has taken.
TEST_F(Services, SettingsBegunAnewBesideANamedBoxerKeepHisLessonsDoneAndHisGiftTaken) {
    constexpr const char* marks[] = {"newtutorialPlaying", "T_Punch", "newtutorialProfile", "tutorialGiftTaken"};
    Launch();
    for (const char* mark : marks) EXPECT_EQ(Prefs::GetInt(mark), 0) << "a newcomer has done nothing: " << mark;
    KorvanSqlite::GetInstance().ChangePlayer([](const std::shared_ptr<Player>& player) { player->Name = "Named"; });
    Restart([&] {
        // The settings become unreadable and their copies go too, so nothing can bring them back.
        // The boxer's name in the other database is then the only sign that this is no newcomer.
        Files::Replace(dataFolder.Path() + "/prefs.db", std::string(4096, 'x'));
        std::filesystem::remove_all(SavedSet::FolderOf(dataFolder.Path()));
    });
    Launch();
    for (const char* mark : marks) EXPECT_EQ(Prefs::GetInt(mark), 1) << mark;
}

// Only gains that the gym panel gives prove its tour: then the tour and the main menu's way to the gym are not shown
// again. Nothing in the saved game proves the customisation's tour or an exercise's instruction.
TEST_F(Services, DeletedSettingsKeepTheGymsTourDoneForABoxerWhoHasTrained) {
    constexpr const char* gymMarks[] = {"T_GymFirst",     "T_DailyTraining", "T_ImproveYou", "T_RagePunch",
                                        "T_PassiveSkils", "T_NeedVip",       "T_GymEnd",     "TapHere"};
    constexpr const char* unproven[] = {"ProfileEnd", "T_ProfileFirst", "T_gymSandbag", "T_gymDone"};
    // The first round adds nothing to the boxer's stamina and the second adds one point, so the
    // gym's marks must differ by that gain alone.
    for (const float gained : {0.0f, 1.0f}) {
        SCOPED_TRACE(gained > 0 ? "trained" : "only named");
        Launch();
        KorvanSqlite::GetInstance().ChangePlayer([&](const std::shared_ptr<Player>& player) {
            player->Name = "Named";
            player->Stamina += gained;
        });
        Restart([&] {
            // Both files go, so that the launch after it cannot read the marks from either.
            for (const char* file : {"/prefs.db", "/prefs.db.good"}) std::filesystem::remove(dataFolder.Path() + file);
        });
        Launch();
        EXPECT_EQ(Prefs::GetInt("newtutorialProfile"), 1);
        for (const char* mark : gymMarks) EXPECT_EQ(Prefs::GetInt(mark), gained > 0 ? 1 : 0) << mark;
        for (const char* mark : unproven) EXPECT_EQ(Prefs::GetInt(mark), 0) << mark;
        Restart([&] { std::filesystem::remove(dataFolder.Path() + "/korvan.db"); });
    }
}

TEST_F(Services, OnlyAWholeWeekAwayIsWelcomedBack) {
    // Text that is no date must neither stop the launch nor pass for a long absence.
    Prefs::SetString("welecomeback", "long ago");
    Launch();
    // An hour short of seven days earns nothing; the launch after it comes seven days and a minute
    // later and does.
    LaunchAgainAfter(7 * day - hour);
    EXPECT_EQ(Prefs::GetInt("WelcomeBack_d"), 0);
    LaunchAgainAfter(7 * day + 60);
    EXPECT_EQ(Prefs::GetInt("WelcomeBack_d"), 1);
}

TEST_F(Services, BothOffersOpenAtLaunchAndRunOutAfterTwoDays) {
    Launch();
    // Leaves the offers a moment to open after the launch.
    RunFor(3.1f);
    const auto running = [] {
        return std::pair(!!BgTimer::GetInstance().GetItem("00002"), !!BgTimer::GetInstance().GetItem("LimitedOffer"));
    };
    EXPECT_EQ(running(), std::pair(true, true));
    // With the seconds run before and after it, this leaves each offer a little under a minute of
    // its two days. The shift of 120 seconds below therefore takes both past their end.
    LaunchAgainAfter(2 * day - 60);
    RunFor(6);
    EXPECT_EQ(running(), std::pair(true, true));
    Time::ShiftWall(120);
    RunFrames();
    EXPECT_EQ(running(), std::pair(false, false));
}

// Linux lists a process's open files in /proc/self/fd as links to their paths. A link that cannot
// be read gives an empty path, which matches nothing, instead of throwing.
bool IsDatabaseOpen() {
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(descriptor, ignored).filename() == "korvan.db") return true;
    }
    return false;
}

TEST_F(Services, OnlyAStopClosesTheDatabaseAndItsNextUseOpensIt) {
    Launch();
    Activity::Send(Activity::lifecycleMessage, "onPause");
    Activity::Send(Activity::lifecycleMessage, "onstop");
    // The two messages raise one fault between them and leave the database open: the message's
    // name has to match in case as well.
    EXPECT_EQ(TakeFaults().size(), 1U);
    EXPECT_TRUE(IsDatabaseOpen());
    Activity::Send(Activity::lifecycleMessage, "onStop");
    EXPECT_FALSE(IsDatabaseOpen());
    // No call opens the database again; using it does.
    KorvanSqlite::GetInstance().SetCoins(7);
    EXPECT_EQ(KorvanSqlite::GetInstance().GetCoins(), 7);
}

TEST_F(Services, TheCoverGoesOnceItsTimeIsUpAndTheReminderFollowsTheFocus) {
    coverTimeLeft = 1;
    Launch();
    // While time is left the cover stays, however many frames pass; at 0 it is hidden once, not
    // once per frame.
    RunFrames(10);
    EXPECT_THAT(TakeCalls(), ElementsAre("cancelNotification"));
    coverTimeLeft = 0;
    RunFrames(10);
    engine->SetFocus(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("internalHideFakeLoading", "cancelNotification", "setNotification"));

    // With notifications off, the focus coming back and going again leads to one cancelling and no
    // new reminder.
    KorvanPref::GetInstance().notificationOn = false;
    engine->SetFocus(true);
    engine->SetFocus(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("cancelNotification"));
}

TEST_F(Services, AVideoPaysOnceAndAnEnergyPointShortensTheWait) {
    Launch();
    const auto watch = [](Platform::VideoReward reward) {
        Platform::VideoAdsType = reward;
        // The closing of one video is reported twice, and only the first report may pay: 0 coins
        // become 40, not 80.
        for (int i = 0; i < 2; ++i) Activity::Send("VideoAdsClosedCallBack", "");
    };
    KorvanSqlite::GetInstance().SetCoins(0);
    watch(Platform::VideoReward::Coins);
    EXPECT_EQ(KorvanSqlite::GetInstance().GetCoins(), 40);

    Prefs::SetString("energytime", "01/15/2030 10:25:00");
    // The energy is still at 5 from the first launch, so this video adds no point.
    watch(Platform::VideoReward::Energy);
    EXPECT_EQ(KorvanPref::GetInstance().energyCurrent.Get(), 5);
    KorvanPref::GetInstance().energyCurrent = 3;
    watch(Platform::VideoReward::Energy);
    EXPECT_EQ(KorvanPref::GetInstance().energyCurrent.Get(), 4);
    // From 10:25 to 10:10 is one step of 15 minutes over both energy videos, so the one watched at
    // full energy did not shorten the wait.
    EXPECT_EQ(Prefs::GetString("energytime"), "01/15/2030 10:10:00");
}

TEST_F(Services, TheBonusCountGrowsOnceForEachDayOfTheServer) {
    Launch();
    // The rows build on each other. Without a server time the count stays at -1; the first day
    // known gives 0, its last second adds nothing, and the next day gives 1. Day 20 gives 2, as
    // the days missed in between are not made up for.
    const std::pair<int, int> counts[] = {{-1, -1}, {5 * day, 0}, {6 * day - 1, 0}, {6 * day, 1}, {20 * day, 2}};
    for (const auto& [time, count] : counts) {
        serverTime = time;
        Platform::SetBonusCount();
        EXPECT_EQ(Platform::GetBonusAlreadyGot(), count) << time;
        EXPECT_EQ(Platform::GetBonusCount(), -1);
    }
}

} // namespace
} // namespace Zembra::Korvan
