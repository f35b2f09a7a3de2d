/*
 * Supplies the game's part of the daily bonus: which row a day pays, where reward dates are kept,
 * and when the days start over.
 */
#include "game/Achievements/KorvanDailyBonus.h"

#include "framework/Times/DatePrefs.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSqlite.h"

#include <algorithm>

namespace Zembra::Korvan::Achievements {

void KorvanDailyBonus::OnReward(int dayIndex) {
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    const Rows<DailyBonus> days = db.SelectAll<DailyBonus>();
    // The index is the row's position: with seven rows, 6 pays the last, while -1 and 7 pay
    // nothing.
    if (dayIndex >= 0 && dayIndex < std::ssize(days)) db.Reward(*days[static_cast<std::size_t>(dayIndex)]);
}

bool KorvanDailyBonus::AvailableRewarded() {
    return std::ranges::count(GetDailyStates(true), DailyState::Available) > 0;
}

DateTime KorvanDailyBonus::GetDailyBonusDay(const DailyBonus& row) {
    return DatePrefs::Get(row.Reward, GetToday());
}

void KorvanDailyBonus::SetDailyBonusDay(const DailyBonus& row, DateTime date) {
    DatePrefs::Set(row.Reward, date);
}

void KorvanDailyBonus::UnlockNext(int day) {
    // Day 7 is past the last index, 6, and goes no further while a reward is still unclaimed.
    if (day >= GetDayCount() && AvailableRewarded()) return;
    AbsDailyBonusEvent::UnlockNext(day);
    if (day == GetDayCount() - 1) KorvanAchievement::GetInstance().sevenDaysContinuously = 1;
}

} // namespace Zembra::Korvan::Achievements
