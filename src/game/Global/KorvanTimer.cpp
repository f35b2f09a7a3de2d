/*
 * Executes LimitedCheck in the first update if isShowLimited is 1; the exchange clears first
 * either way, so later frames do nothing.
 */
#include "game/Global/KorvanTimer.h"

#include "game/Commands/LimitedCommands.h"
#include "game/UI/Adapter/LimitedAdapter.h"

namespace Zembra::Korvan {
namespace {
const Registered<KorvanTimer> registered;
}

void KorvanTimer::OnUpdate() {
    if (std::exchange(first, false) && LimitedAdapter::isShowLimited == 1) {
        Commander::GetInstance().Execute<LimitedCheck>();
    }
}

} // namespace Zembra::Korvan
