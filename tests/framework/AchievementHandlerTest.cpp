#include "framework/Achievements/AchievementHandler.h"

#include "framework/AOP/Intercepted.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

struct TenJabs : AbsAchievementEvent {
    bool OnHappen(int value) override { return value >= 10; }
    void OnReward() override {}
};
const Registered<TenJabs> registered;

struct Scorecard : Intercepted<AchievementHandler> {
    void SetJabs(int value) { Set("Jabs", jabs, value, AchievementAttribute{{"NoSuchClass", "TenJabs"}}); }
    int jabs = 0;
};

using MarkedCounters = EngineTest;

TEST_F(MarkedCounters, SettingOneChecksItsAchievementsPastOneThatDoesNotExist) {
    Scorecard card;
    card.SetJabs(9);
    EXPECT_FALSE(TenJabs().IsDone());
    card.SetJabs(10);
    EXPECT_TRUE(TenJabs().IsDone());
    EXPECT_EQ(TakeFaults().size(), 2U);
}

} // namespace
} // namespace Zembra
