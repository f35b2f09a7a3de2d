#pragma once

#include "framework/Achievements/AbsDailyBonusEvent.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan::Achievements {

/// The seven-day bonus, which pays the `DailyBonus` rows. Its state is in the preferences: make one where it is needed.
class KorvanDailyBonus : public AbsDailyBonusEvent {
public:
    static constexpr const char* gloves = "Gloves_05"; ///< The last day's prize.

    int GetDayCount() const override { return 7; }

    using AbsDailyBonusEvent::OnReward;
    void OnReward(int dayIndex) override;

    /// Whether some day waits to be claimed.
    bool AvailableRewarded();

    /// A date kept for each kind of reward; today, until one is set.
    static DateTime GetDailyBonusDay(const DailyBonus& row);
    static bool IsDailyBonusDay(const DailyBonus& row) { return GetDailyBonusDay(row).Date() == GetToday(); }
    static void SetDailyBonusDay(const DailyBonus& row, DateTime date = GetToday());

private:
    /// A full row starts again only once all of it is claimed.
    void UnlockNext(int day) override;
};

} // namespace Zembra::Korvan::Achievements

namespace Zembra::Korvan {
using Achievements::KorvanDailyBonus;
}
