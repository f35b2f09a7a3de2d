/*
 * Turns game time and the boxer's row into the chances and yes-or-no answers on which the tree's
 * leaves decide.
 */
#include "game/Ai/AIBoxerInput.h"

#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

constexpr float chanceWithoutRow = 0.7f;

} // namespace

float AIBoxerInput::blockOrDodge() const {
    return boxerController->boxerInfo ? boxerController->boxerInfo->boxer->DEF_AI : chanceWithoutRow;
}

float AIBoxerInput::strike() const {
    return boxerController->boxerInfo ? boxerController->boxerInfo->boxer->ATK_AI : chanceWithoutRow;
}

bool AIBoxerInput::IsNewStrategy() const {
    return Time::Now() - currentTime < newTime;
}

bool AIBoxerInput::IsLastLong() {
    if (Time::Now() - lastTime < longTime) return false;
    // Reopened even if the caller's further conditions then fail, as in `NeedStrike`, where
    // stamina and the random draw are tested after this.
    handled = false;
    return true;
}

bool AIBoxerInput::IsSameStrategy(Strategy code) const {
    const auto start = boxerController->lastStrategyTimes.find(code);
    return start != boxerController->lastStrategyTimes.end() && Time::Now() - start->second < newTime;
}

} // namespace Zembra::Korvan
