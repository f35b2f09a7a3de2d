/*
 * Runs commands at once inside the guard, or later through a routine, and links lists of them into
 * chains.
 */
#include "framework/Events/Commander.h"

#include "framework/Async/Handler.h"

namespace Zembra {
namespace {
const Registered<Commander> registered;
}

void Commander::Execute(CommandPtr command, const std::any& argument) {
    if (!command) return Faults::Record("Commander: there is no command to run");
    Guard("command", [&] { command->Execute(*this, argument); });
}

void Commander::Execute(CommandPtr command, Delay delay) {
    // The captured pointer keeps the command alive through the wait.
    const auto run = [this, command] { Execute(command); };
    StartRoutine(CallAfter(Wait(delay.seconds), {delay.owner ? delay.owner : this, run}));
}

void Commander::ExecuteCommandQueue(const std::vector<CommandPtr>& commands, const std::any& argument) {
    if (commands.empty()) return;
    // Three commands get two links, 0 to 1 and 1 to 2; the last keeps the `nextCommand` it already
    // had.
    for (std::size_t i = 0; i + 1 < commands.size(); ++i) commands[i]->nextCommand = commands[i + 1];
    Execute(commands.front(), argument);
}

} // namespace Zembra
