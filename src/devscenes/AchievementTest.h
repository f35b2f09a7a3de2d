#pragma once

#include "framework/Achievements/AbsDailyBonusEvent.h"
#include "framework/CS/Singleton.h"
#include "framework/Devs/Dev.h"
#include "framework/Devs/DevException.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan::DevScenes {

/// The least that a game writes to have counters, an achievement and a daily bonus. The scene only sets a counter.
class AchievementTest : public Component {
public:
    struct Achievement : AbsAchievement, Singleton<Achievement> {
        int testInt = 0;
        DateTime testLast;
    };

    /// Is reached by any value, and claims its own reward.
    struct TestAchievementEvent : AbsAchievementEvent {
        std::string GetKey() const override { return "TestAchievement"; }
        void OnReward() override { Dev::Log::D("OnReward"); }
        bool OnHappen(int value) override {
            Dev::Log::D("Happen:", value);
            Reward();
            return true;
        }
    };

    /// A week of days whose payment always fails.
    struct TestDailyBonus : AbsDailyBonusEvent {
        using AbsDailyBonusEvent::OnReward;
        int GetDayCount() const override { return 7; }
        void OnReward(int) override { throw DevException("the reward is not implemented"); }
    };

private:
    void OnStart() override { Achievement::GetInstance().testLast = DateTime::Now(); }
};

} // namespace Zembra::Korvan::DevScenes
