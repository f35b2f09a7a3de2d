#pragma once

#include "framework/UI/UIEvent.h"
#include "game/Commands/MenuCommands.h"

/// The commands of the achievements' and the daily bonus's pop-ups.
namespace Zembra::Korvan {

/// For true, fills the list of achievements.
class AchievementShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// For true, has the days drawn once a worker has read them.
class DailyBonusShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// Pays what is available of the daily bonus, and draws the days again.
class DailyBonusReward : public InstantCommand {
public:
    /// Every day.
    DailyBonusReward() = default;
    /// One day, whose currency rises from the clicked widget. That widget has an anchor.
    DailyBonusReward(UIEvent& clicked, int dayIndex) : uiEvent(&clicked), index(dayIndex) {}

private:
    void Run() override;

    Ref<UIEvent> uiEvent;
    int index = -1;
};

/// Moves the daily bonus on to today, and opens it once in a run if a day waits. No screen runs it.
class DailyBonusCheck : public InstantCommand {
    void Run() override;
};

} // namespace Zembra::Korvan
