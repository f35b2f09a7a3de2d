#pragma once

#include "game/Commands/PopupCommands.h"

namespace Zembra::Korvan {

/// A command with one flag for its options.
class FlagCommand : public InstantCommand {
public:
    explicit FlagCommand(bool shown) : show(shown) {}

protected:
    const bool show;
};

/// For true, sets the options' toggles to the stored settings.
class OptionsShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// Blurs the background bout, or makes it sharp again.
class CareerShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// Notes, for this run, that the tutorial's gift was taken.
class TutorialReward : public InstantCommand {
    void Run() override;
};

class Quit : public InstantCommand {
    void Run() override;
};

// No screen runs the next three.

/// Stores the notification setting.
class NotificationShow : public FlagCommand {
    using FlagCommand::FlagCommand;
    void Run() override;
};

/// Opens the game's rating page.
class Rate : public InstantCommand {
    void Run() override;
};

class MoreGames : public Rate {};

} // namespace Zembra::Korvan
