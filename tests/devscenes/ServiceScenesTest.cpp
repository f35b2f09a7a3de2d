#include "devscenes/AchievementTest.h"
#include "devscenes/DevScene.h"
#include "devscenes/ThreadTest.h"
#include "framework/Async/ThreadHandler.h"
#include "framework/Times/BgTimer.h"
#include "game/Career/CareerManager.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan::DevScenes {
namespace {

TEST_F(DevScene, TheSampleAchievementPaysOnceAndTheSampleBonusNever) {
    Open("AchievementTest");
    EXPECT_EQ(AchievementTest::Achievement::GetInstance().testLast, DateTime::Now());
    AchievementTest::TestAchievementEvent event;
    event.Check(3);
    event.Reward();
    EXPECT_THAT(log, AllOf(Contains("Happen:3"), Contains("OnReward").Times(1)));
    EXPECT_THROW(AchievementTest::TestDailyBonus().OnReward(0), DevException);
}

TEST_F(DevScene, TheTreeIsTickedOnceASecondAndItsLeavesKeepTheirDraw) {
    Open("TestBehaviorTree");
    game->Step(0.9);
    EXPECT_THAT(log, IsEmpty());
    game->Step(2.5);
    EXPECT_THAT(Logged("Evaluate:1:"), AllOf(SizeIs(3), AnyOf(Each("True"), Each("False"))));
    EXPECT_THAT(Logged("DoAction:"), Not(IsEmpty()));
}

TEST_F(DevScene, AnInterceptedCallRunsBetweenItsHandlersSteps) {
    Open("TestAop");
    EXPECT_THAT(std::span(log).first(11),
                ElementsAre("new TestMessageHandler", "new TestMessageHandler", "SyncPreprocess", "Test",
                            "SyncPostprocess", "Method:Test1, params:0", "attribute of Test1", "SyncPreprocess",
                            "Test:123", "SyncPostprocess", "Method:Test2, params:1\nparam[0]:123"));
    EXPECT_THAT(log, IsSupersetOf({"Method:set_propInt, params:1\nparam[0]:1", "testObj.propBool:False"}));
}

TEST_F(DevScene, SixWaysOfSettingAFieldAreTimed) {
    Open("ReflectionTest");
    EXPECT_THAT(Logged("Set value"), Contains(HasSubstr("Total Use:")).Times(6));
}

TEST_F(DevScene, APersonIsWrittenAsJsonAndAnotherRead) {
    Open("JsonTest");
    EXPECT_THAT(log, ElementsAre(R"({"Name":"Rookie","Age":19,"Birthday":"03/14/2010 06:30:00"})", StartsWith("json:{"),
                                 "Age:41"));
}

TEST_F(DevScene, AChildEventReachesTheListenersOfTheTypeItIsPostedUnder) {
    Open("EventTest");
    EXPECT_THAT(Logged("Test Listener"),
                ElementsAre(":1", "2:1", ":2", "2:2", "3:1", "4:1", "3:2", "4:2", ":30", "2:30"));
    EXPECT_EQ(log.front(), "eventManager.Post(new TestEvent(1)); start");
    EXPECT_EQ(log.back(), "eventManager.Post<TestEvent>(new ChildTestEvent(30)); end");
}

TEST_F(DevScene, TheSingletonsSurviveTheRestart) {
    Open("DontDestroyTest");
    TapDebugButton({50, 25});
    while (SceneLoader::IsLoading() && SceneLoader::CurrentName() == "DontDestroyTest") game->RunFrame();
    EXPECT_EQ(SceneLoader::CurrentName(), "KorvanLoading");
    EXPECT_THAT(Logged("SingletonTest"), ElementsAre(" Start", "2 Start"));
    EXPECT_TRUE(SceneObject::Find("_DontDestroy"));
}

TEST_F(DevScene, BothTimersAreStoredAndTheShortOneRepeats) {
    Open("TimeTest");
    game->Step(17);
    EXPECT_THAT(Logged("[BgTimerItem"), AllOf(Each(HasSubstr("session:123")), Contains(HasSubstr("10:00:10"))));
    Start();
    const auto often = BgTimer::GetInstance().GetItem("123"), seldom = BgTimer::GetInstance().GetItem("321");
    ASSERT_TRUE(often && seldom);
    EXPECT_EQ(often->time.ToString(), "01/15/2030 10:00:20");
    EXPECT_EQ(often->timeSpan.TotalSeconds(), 10);
    EXPECT_EQ(seldom->time.ToString(), "01/15/2030 12:00:00");
    EXPECT_EQ(seldom->timeSpan.TotalSeconds(), 12 * 3600);
}

TEST_F(DevScene, AWorkerCanOpenAndSeedThePreparedDatabase) {
    Open("ThreadTest");
    ThreadHandler::GetInstance().Run(std::make_shared<ThreadTest::TestRunInThread>(),
                                     std::make_shared<ThreadTest::TestCallback>(&Get<ThreadTest>("ThreadTest")));
    game->Step(1);
    EXPECT_EQ(Logged("Test").back(), "Callback");
    EXPECT_THAT(KorvanSqlite::GetInstance().GetBoxers(), Not(IsEmpty()));
}

TEST_F(DevScene, DrivingTheCountersReachesTheAchievements) {
    Open("BATest");
    std::vector<std::string> keys;
    for (const auto& each : KorvanSqlite::GetInstance().GetAchievements()) keys.push_back(each->GetKey());
    EXPECT_THAT(Logged("OnAchievementEvent:"), UnorderedElementsAreArray(keys));
}

TEST_F(DevScene, EachPressStoresADrawAgainstTheNextOpponent) {
    Open("CareerTest");
    TapDebugButton({200, 200});
    TapDebugButton({200, 200});
    EXPECT_THAT(Logged("debug opponentIndex:"), ElementsAre("0", "1"));
    EXPECT_EQ(CareerManager(KorvanSceneParam::GetDebugCareer()).NextOpponentIndex(), 2);
}

TEST_F(DevScene, TwoSpecialsAreBoughtAtThePricesOfTheirRows) {
    KorvanSqlite& database = KorvanSqlite::GetInstance();
    const Rows<Props> rows = database.SelectAll<Props>();
    database.SetCoins(5000);
    Open("StoreTest");
    EXPECT_EQ(database.GetCoins(), 5000 - rows[10]->NumCurrency - rows[11]->NumCurrency);
    EXPECT_EQ(KorvanPref::GetInstance().coefPlayReward.Get(), 2);
    EXPECT_EQ(KorvanPref::GetInstance().coefTrainingTimes.Get(), 2);
}

} // namespace
} // namespace Zembra::Korvan::DevScenes
