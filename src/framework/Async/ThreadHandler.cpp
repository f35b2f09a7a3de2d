/*
 * Takes at most one finished job's result off the shared queue in each update and runs its
 * callback there.
 */
#include "framework/Async/ThreadHandler.h"

namespace Zembra {
namespace {
const Registered<ThreadHandler> registered;
}

void ThreadHandler::OnUpdate() {
    callbackResults->DeliverOne();
}

} // namespace Zembra
