#pragma once

#include "game/Commands/PopupCommands.h"

namespace Zembra::Korvan {

/// Starts the six hours after which the exercises are refilled, unless they are running.
class GymCheck : public InstantCommand {
    void Run() override;
};

} // namespace Zembra::Korvan
