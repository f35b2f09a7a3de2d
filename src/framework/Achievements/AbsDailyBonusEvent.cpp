/*
 * Keeps a row of daily rewards in two preferences, the date of the last unlock and a
 * comma-separated list of state names. OnHappen compares that date with now, unlocks the next day
 * or starts the row again, and moves the date on. Each state change rewrites the whole list
 * through SetDailyStates, while reads come from a copy in the object until it is reset.
 */
#include "framework/Achievements/AbsDailyBonusEvent.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "framework/Times/DatePrefs.h"
#include "host/prefs/Prefs.h"

namespace Zembra::inline Achievements {
namespace {

constexpr const char* timeSuffix = "_time";
constexpr const char* statesSuffix = "_daily";

} // namespace

bool AbsDailyBonusEvent::OnHappen(int) {
    // Counted from a midnight: with the 4th stored, 23:00 on the 4th gives 0, the 5th gives 1, and
    // the 6th gives 2, which restarts the row. A clock set back unlocks nothing.
    const int days = (DateTime::Now() - GetLastDateTime()).Days();
    if (days < 1) return false;
    dailyStates.reset(); // Another object may have paid a day since this one last looked.
    if (days == 1) {
        UnlockNext(GetNewDay());
    } else {
        ClearDailyStates();
        SetDailyState(0, DailyState::Available);
    }
    // Saved after the states, so a throw above leaves the day due.
    SetLastDateTime();
    return true;
}

void AbsDailyBonusEvent::UnlockNext(int day) {
    // In a row of 7 whose last day, 6, is unlocked, day is 7: the row is cleared and day 0 opens.
    const bool isRowComplete = day >= GetDayCount();
    if (isRowComplete) ClearDailyStates();
    SetDailyState(isRowComplete ? 0 : day, DailyState::Available);
}

void AbsDailyBonusEvent::Reward(int dayIndex) {
    for (int day = 0; day <= dayIndex && day < GetDayCount(); ++day) RewardOne(day);
}

void AbsDailyBonusEvent::RewardOne(int dayIndex) {
    dailyStates.reset();
    if (dayIndex < 0 || dayIndex >= GetDayCount() || GetDailyState(dayIndex) != DailyState::Available) return;
    SetDailyState(dayIndex, DailyState::Rewarded);
    try {
        OnReward(dayIndex);
    } catch (...) {
        SetDailyState(dayIndex, DailyState::Available);
        throw;
    }
}

DateTime AbsDailyBonusEvent::GetLastDateTime() const {
    return DatePrefs::Get(GetKey() + timeSuffix, GetYestoday());
}

void AbsDailyBonusEvent::SetLastDateTime(DateTime date) {
    DatePrefs::Set(GetKey() + timeSuffix, date);
}

AbsDailyBonusEvent::DailyStates AbsDailyBonusEvent::GetDailyStates(bool refresh) {
    if (dailyStates && !refresh) return *dailyStates;
    const std::string key = GetKey() + statesSuffix;
    Dev::Log::D(key);
    std::vector<std::string> names = Invariant::Split(Prefs::GetString(key), ',');
    // Fits the list to the row: Rewarded,Available with 4 days gains two blank names, which match
    // no state and so become Unavailable.
    names.resize(static_cast<std::size_t>(GetDayCount()));
    dailyStates.emplace();
    for (const std::string& name : names) {
        dailyStates->push_back(ParseEnum<DailyState>(name).value_or(DailyState::Unavailable));
    }
    return *dailyStates;
}

void AbsDailyBonusEvent::SetDailyStates(std::optional<DailyStates> states) {
    dailyStates = std::move(states);
    std::vector<std::string> names;
    // Without states, a single Available is written and the copy stays unset, so the next read
    // pads the row to its full length.
    for (const DailyState state : dailyStates.value_or(DailyStates{DailyState::Available})) {
        names.push_back(EnumName(state));
    }
    const std::string text = Invariant::Join(names, ",");
    Dev::Log::D("<color=#cccfff>  设置</color>", dailyStates ? text : "");
    if (!dailyStates) Dev::Log::D("<color=#cccfff> dailyStates为null </color>");
    Dev::Log::D("<color=#cccfff>  empty</color>", text);
    Prefs::SetString(GetKey() + statesSuffix, text);
}

void AbsDailyBonusEvent::SetDailyState(int dayIndex, DailyState state) {
    DailyStates states = GetDailyStates();
    states.at(static_cast<std::size_t>(dayIndex)) = state;
    SetDailyStates(std::move(states));
}

int AbsDailyBonusEvent::GetLastRewardedDay() {
    // Rewarded, Available, Unavailable loses its last entry and gives 2 - 1 = 1.
    DailyStates states = GetDailyStates();
    while (!states.empty() && states.back() == DailyState::Unavailable) states.pop_back();
    return static_cast<int>(states.size()) - 1;
}

} // namespace Zembra::inline Achievements
