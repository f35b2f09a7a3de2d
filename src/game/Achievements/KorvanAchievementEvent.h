#pragma once

#include "framework/Achievements/AbsAchievementEvent.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan {

/// Base of the game's achievements.
class KorvanAchievementEvent : public AbsAchievementEvent {
public:
    /// The row that it was made for. Those that the counters post have none, and pay nothing.
    std::shared_ptr<AchievementsRow> achievements;

    void OnReward() override;
};

} // namespace Zembra::Korvan
