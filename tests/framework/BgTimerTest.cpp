#include "framework/Times/BgTimer.h"
#include "framework/Events/EventManager.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using namespace ::testing;
using Item = BgTimer::BgTimerItem;

class BackgroundTimers : public EngineTest {
protected:
    void Listen() {
        EventManager::GetInstance().Register<Item>([this](const Item& item) {
            EXPECT_TRUE(BgTimer::GetInstance().GetItem(item.session));
            heard.push_back(item.session);
        });
    }

    std::vector<std::string> heard;
};

TEST_F(BackgroundTimers, WhatFellDueWhileTheGameWasClosedIsPostedOnce) {
    const DateTime start = DateTime::Now();
    Item hourly("hourly", start);
    hourly.timerType = BgTimer::TimerType::Loop;
    hourly.timeSpan = TimeSpan::FromHours(1);
    for (const Item& item : {Item("gym", start.AddHours(2)), Item("offer", start.AddHours(48)), hourly}) {
        BgTimer::GetInstance().Add(item);
    }

    Time::ShiftWall(2.5 * 3600);
    Restart();
    Listen();
    BgTimer::GetInstance();
    RunFor(11);
    EXPECT_THAT(heard, ElementsAre("hourly", "gym"));

    Restart();
    EXPECT_FALSE(BgTimer::GetInstance().GetItem("gym"));
    EXPECT_EQ(BgTimer::GetInstance().GetItem("offer")->time, start.AddHours(48));
    EXPECT_EQ(BgTimer::GetInstance().GetItem("hourly")->time, start.AddHours(3));
}

TEST_F(BackgroundTimers, EntriesAreCheckedEveryFiveSeconds) {
    Listen();
    BgTimer::GetInstance().Add({"soon", DateTime::Now().AddSeconds(1)});
    RunFor(4.5f);
    EXPECT_THAT(heard, IsEmpty());
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre("soon"));
}

} // namespace
} // namespace Zembra
