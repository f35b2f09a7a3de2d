/*
 * Hands control from one step of a chain to the next, and starts a resumable command's routine on
 * the way.
 */
#include "framework/Events/AbsCommand.h"

#include "framework/Events/Commander.h"

namespace Zembra {

void ChainStep::OnExecuteEnd(Commander& commander, const std::any& argument) const {
    // The local copy keeps the next command alive while it runs, even if `nextCommand` is
    // reassigned meanwhile.
    if (const CommandPtr next = nextCommand) next->Execute(commander, argument);
}

void ResumableCommand::Execute(Commander& commander, const std::any& argument) {
    const Ref<Component> runner = carrier.value_or(&commander);
    if (runner && enumerator) {
        Routine routine = std::move(*enumerator);
        // A moved-from optional still counts as filled, so without the reset a second run would
        // start a spent routine.
        enumerator.reset();
        runner->StartRoutine(std::move(routine));
    }
    OnExecuteEnd(commander, argument);
}

} // namespace Zembra
