/*
 * Setrpt closes canragepunch and stamps the game time; OnUpdate reopens it once more than time
 * seconds have passed. The other component reapplies slowMotion each frame until disabled.
 */
#include "game/Game/RagePunchs/RagePunchTiming.h"

#include "framework/Games/GameTimeHelper.h"

namespace Zembra::Korvan {
namespace {
const Registered<ragepunchtime, ragepunchts> registered;
}

void ragepunchtime::Setrpt() {
    canragepunch = false;
    nowtime = Time::Now();
}

void ragepunchtime::OnUpdate() {
    if (Time::Now() - nowtime > time) canragepunch = true;
}

void ragepunchts::OnUpdate() {
    GameTimeHelper::TimeScale(slowMotion);
}

void ragepunchts::OnDisable() {
    GameTimeHelper::TimeScale(1);
}

} // namespace Zembra::Korvan
