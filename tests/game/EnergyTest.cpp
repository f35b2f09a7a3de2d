/*
 * Checks the energy counter of the title bar against the stored preferences and the wall clock. A
 * test spends a point by writing the preference, moves the clock, runs a frame and reads the
 * label, so spending and refilling are both seen through the component. The moment at which the
 * energy is full again is a stored text, which lets a new counter go on from it.
 */
#include "game/Data/KorvanPref.h"
#include "game/Data/PrefKeys.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Label.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

class EnergyTest : public EngineTest {
protected:
    /// Places a title bar's counter, as a scene would.
    void Open() {
        bar = Place(R"({"template": "UI/Menu/Balances", "components": {"energer": {"moreenergy": null}}})");
        RunFrames(2);
    }

    void Spend() {
        pref.energyCurrent -= 1;
        RunFrames();
    }

    void Wait(double minutes) {
        // Only the wall clock jumps; the game runs a single frame, in which the counter has to
        // catch up with the whole span.
        Time::ShiftWall(minutes * 60);
        RunFrames();
    }

    std::string Text(const char* label) const { return bar->FindDescendant(label)->GetComponent<Label>()->text; }
    std::string Count() const { return Text("energyCount"); }

    KorvanPref& pref = KorvanPref::GetInstance();
    // The bar opened last. Opening another leaves the earlier one in the scene.
    Ref<SceneObject> bar;
};

TEST_F(EnergyTest, StoredNumbersBeyondWhatTheGameGivesAreHeldToIt) {
    // Written under the raw keys, past the preference members, whose reads must then bring the
    // values into range.
    Prefs::SetInt("energyCurrent", 1215752191);
    Prefs::SetInt("energyMax", 1410065407);
    Prefs::SetFloat("coef_play_reward", 1e9f);
    // Every comparison with NaN is false, so a plain clamp would let it through. It has to become
    // 1.
    Prefs::SetFloat("coef_training_cost", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("coef_training_times", -7);
    Open();
    EXPECT_EQ(Count(), "99/99");
    Prefs::SetInt("energyMax", -1);
    EXPECT_EQ(pref.energyMax.Get(), 1);
    EXPECT_EQ(pref.coefPlayReward.Get(), 2);
    EXPECT_EQ(pref.coefTrainingCost.Get(), 1);
    EXPECT_EQ(pref.coefTrainingTimes.Get(), 1);
}

TEST_F(EnergyTest, EachSpentPointTakesAFurtherQuarterOfAnHour) {
    Open();
    EXPECT_FALSE(bar->FindChild("btnenerger")->IsActive());
    Spend();
    EXPECT_EQ(Count(), "4/5");
    // The frame run by Spend has already taken something off the fifteen minutes.
    EXPECT_EQ(Text("txenergytime"), "+1 Wait   00:14:59");

    // The first point is due at minute 15 and the second spent point moves the full moment to 30.
    // At 14.9 the count is still 3, at 15 it is 4. The wait of 1000 minutes stops at the maximum.
    Wait(5);
    Spend();
    Wait(9.9);
    EXPECT_EQ(Count(), "3/5");
    Wait(0.1);
    EXPECT_EQ(Count(), "4/5");
    Wait(1000);
    EXPECT_EQ(Count(), "5/5");
}

TEST_F(EnergyTest, TheStoredMomentGivesEnergyBackButNeverTakesAny) {
    // The time left, in quarters of an hour rounded up, is the energy still missing. At ten
    // o'clock 20 minutes are two quarters, which turns 2 into 3. A day ahead would mean less than
    // the stored 2, so the 2 stays. A text such as "soon" that is no moment counts as full.
    const std::pair<const char*, const char*> cases[] = {{"01/15/2030 10:20:00", "3/5"},
                                                         {"01/15/2030 09:20:00", "5/5"},
                                                         {"01/16/2030 10:00:00", "2/5"},
                                                         {"", "5/5"},
                                                         {"soon", "5/5"}};
    for (const auto& [fullAt, count] : cases) {
        pref.energyCurrent = 2;
        Prefs::SetString(PrefKeys::energytime, fullAt);
        Open();
        EXPECT_EQ(Count(), count) << fullAt;
        // The old counter has to go before the next case writes its values, or it would act on
        // them too.
        bar->Destroy();
    }
}

TEST_F(EnergyTest, APointSpentAfterARefillIsNotRefunded) {
    Open();
    for (int i = 0; i < 3; ++i) Spend();
    // The three spent points had put the full moment 45 minutes ahead. Filling up must drop it:
    // long past by the next spend, it would give that point back at once.
    pref.energyCurrent = pref.energyMax;
    Wait(100);
    Spend();
    Wait(14);
    EXPECT_EQ(Count(), "4/5");
}

TEST_F(EnergyTest, SeveralCountersChargeAPointOnce) {
    Open();
    Open();
    Spend();
    Spend();
    // Two points take 30 minutes. If both counters charged for them it would be 60, and the count
    // would stand at 3/5 here.
    Wait(30);
    EXPECT_EQ(Count(), "5/5");
}

} // namespace
} // namespace Zembra::Korvan
