#pragma once

#include "framework/Achievements/AbsAchievementEvent.h"
#include "framework/Times/DateTime.h"

namespace Zembra::inline Achievements {

/// A row of days, of which each calendar day unlocks the next; a missed day starts the row again. It is never done,
/// so its check can post it day after day. Every change is written to the preferences at once.
class AbsDailyBonusEvent : public AbsAchievementEvent {
public:
    static constexpr const char* KEY = "DailyBonusEvent";

    /// Stored by name. An `Available` day is unlocked and not yet paid.
    enum class DailyState { Unavailable, Available, Rewarded };
    using DailyStates = std::vector<DailyState>;

    static DateTime GetToday() { return DateTime::Today(); }
    static DateTime GetYestoday() { return GetToday().AddDays(-1); }

    virtual int GetDayCount() const = 0;
    /// Pays one day.
    virtual void OnReward(int dayIndex) = 0;

    /// Unlocks a day, when one is due, and answers whether it was.
    bool OnHappen(int value) override;
    /// Pays every unlocked day that is unpaid.
    void OnReward() override { Reward(GetNewDay()); }

    using AbsAchievementEvent::Reward;
    /// Pays the available days up to this one, oldest first.
    void Reward(int dayIndex);
    /// Pays the day, if it is in the row and available. A payment that throws leaves it available.
    void RewardOne(int dayIndex);

    /// The midnight that began the last bonus day; yesterday's, at first.
    DateTime GetLastDateTime() const;
    void SetLastDateTime(DateTime date = GetToday());

    /// One state for each day, as last read or written by this object unless `refresh`.
    DailyStates GetDailyStates(bool refresh = false);
    /// Given none, only the first day is available.
    void SetDailyStates(std::optional<DailyStates> states);
    void ClearDailyStates() { SetDailyStates(std::nullopt); }
    /// These two throw `std::out_of_range` for a day outside the row.
    DailyState GetDailyState(int dayIndex) { return GetDailyStates().at(static_cast<std::size_t>(dayIndex)); }
    virtual void SetDailyState(int dayIndex, DailyState state);

    /// The last day that is unlocked, paid or not; -1 for none.
    int GetLastRewardedDay();
    int GetNewDay() { return GetLastRewardedDay() + 1; }

    std::string GetKey() const override { return KEY; }
    bool IsDone() const override { return false; }
    void Done() override {}
    bool IsRewarded() const override { return false; }
    void Rewarded() override {}

protected:
    /// Moves the row on, on the day after the last bonus day; `day` is the next one, which may lie past the end.
    virtual void UnlockNext(int day);

private:
    std::optional<DailyStates> dailyStates;
};

} // namespace Zembra::inline Achievements
