/*
 * Carries out the lasting effect of a bought special by looking its row's `Name` up in a fixed
 * table of names and functions. The effects change preferences or unlock rows in the database, and
 * a name that is not in the table changes nothing.
 */
#include "game/Stores/SpecialEffects.h"

#include "framework/Devs/Dev.h"
#include "framework/Times/DatePrefs.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"

namespace Zembra::Korvan::inline Stores {
namespace {

void TrainTwice() {
    KorvanPref& pref = KorvanPref::GetInstance();
    pref.coefTrainingTimes = 2;
    // Needs the new limit, set above, to compare with. A count of 0 goes to 1 and 1 goes to 2,
    // while 2 stays, so the extra turn is there at once and this never lifts a count past the
    // limit.
    for (Pref<int>* left : {&pref.gymReflexbagCount, &pref.gymSandbagCount, &pref.gymSquatCount}) {
        if (left->Get() < pref.coefTrainingTimes) *left += 1;
    }
}

/// The count stays as it is, so no counter takes this for a spend; the new points fill up by the clock.
void DoubleTheEnergy() {
    constexpr int newMax = 10;
    constexpr int newPoints = 5;
    const DateTime now = DateTime::Now();
    // A stored time that has passed counts as now, or part of the added minutes would already be
    // over. With 20 minutes left, the new time is those 20 plus the minutes for five points.
    const DateTime full = std::max(DatePrefs::Get(PrefKeys::energytime, now), now);
    DatePrefs::Set(PrefKeys::energytime, full.AddMinutes(newPoints * KorvanPref::minutesForEnergyPoint));
    KorvanPref::GetInstance().energyMax = newMax;
}

struct Effect {
    std::string_view name;
    void (*apply)();
    const char* logMarker;
};

// Names are compared whole, blanks included, unlike the lookup of item classes, which removes the
// blanks.
constexpr Effect effects[] = {
    {"Full Customization", [] { KorvanSqlite::GetInstance().UnlockAllPro(); }, "11111111111111111"},
    {"All Skills", [] { KorvanSqlite::GetInstance().UnlockAllSkill(); }, "222222222222222"},
    {"Gym VIP A", TrainTwice, "3333333333333"},
    {"Double Rewards", [] { KorvanPref::GetInstance().coefPlayReward = 2; }, "444444444444444"},
    {"Gym VIP B", [] { KorvanPref::GetInstance().coefTrainingCost = 0.5f; }, "55555555555555"},
    {"Double Energy", DoubleTheEnergy, "6666666666666"},
};

} // namespace

void ApplySpecial(const Props& special) {
    for (const Effect& effect : effects) {
        if (effect.name != special.Name) continue;
        effect.apply();
        Dev::Log::D(effect.logMarker);
    }
}

} // namespace Zembra::Korvan::inline Stores
