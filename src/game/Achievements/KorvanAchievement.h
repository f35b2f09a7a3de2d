#pragma once

#include "framework/CS/Singleton.h"
#include "game/Achievements/KorvanAchievementEvent.h"

namespace Zembra::Korvan::Achievements {

/// A number that reads and assigns like a variable, and checks its achievements whenever it is set.
class Counter {
public:
    using Events = std::vector<std::shared_ptr<AbsAchievementEvent>>;

    /// Given a key, the number is kept in the preferences.
    explicit Counter(Events checked, const char* storedKey = nullptr) : events(std::move(checked)), key(storedKey) {}
    Counter(const Counter&) = delete;

    int Get() const;
    void Set(int newValue);

    operator int() const { return Get(); }
    void operator=(int newValue) { Set(newValue); }
    void operator+=(int amount) { Set(Get() + amount); }

private:
    void UpdateHandler(int newValue) const;

    Events events;
    const char* key;
    int value = 0;
};

/// The achievement counters. All but `openTimes` start at 0 in each run, so a threshold must be reached in one sitting.
///
///     KorvanAchievement::GetInstance().knockDownOpponent += 1;
class KorvanAchievement : public AbsAchievement, public Singleton<KorvanAchievement> {
public:
    KorvanAchievement();

    /// The achievement that a row names, carrying the row; null, and a fault, when there is no such class.
    static std::shared_ptr<KorvanAchievementEvent> GetAchievementEvent(std::shared_ptr<AchievementsRow> row);

    Counter oneGameSec, totalGameSec;                    ///< Seconds played.
    Counter sevenDaysContinuously;                       ///< 1 once the daily bonus has reached its last day.
    Counter sevenDaysNot;                                ///< 1 on a return after a week or more.
    Counter career1, career2, career3, career4, career5; ///< Championships won.
    Counter knockDownOpponent;
    Counter dailyTraining;
    Counter customizationBuy, attributeBuy, skillBuy;
    Counter skillCount; ///< Skills equipped at once.
    Counter ragePunchBuy, ragePunchUse;
    Counter shopSpecialBuy, shopRingBuy;
    Counter freeCoins;
    Counter openTimes; ///< Launches; setting it checks the daily bonus.
};

} // namespace Zembra::Korvan::Achievements

namespace Zembra::Korvan {
using Achievements::KorvanAchievement;
}
