#pragma once

#include "game/Commands/PopupCommands.h"

namespace Zembra::Korvan {

/// Starts the six hours after which the exercises are refilled, unless they are running.
class GymCheck : public InstantCommand {
    void Run() override;
};

/// Leaves the gym for its panel in the boxer scene. The change of scene ends it, so it runs no chained command.
class GymNext : public KorvanCommand {
public:
    void Execute(Commander& commander, const std::any& argument) override;
};

} // namespace Zembra::Korvan
