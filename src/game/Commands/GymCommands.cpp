/*
 * Starts the gym's refill timer and leads from the gym to the boxer scene.
 */
#include "game/Commands/GymCommands.h"

#include "framework/Times/BgTimer.h"
#include "game/Global/KorvanTimer.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "host/core/Log.h"

namespace Zembra::Korvan {
namespace {
constexpr double refillHours = 6;
}

void GymCheck::Run() {
    BgTimer& timers = BgTimer::GetInstance();
    // A timer already present is left alone, so coming back does not begin the six hours again.
    if (timers.GetItem(KorvanTimer::Session::gymRefresh)) return;
    HostLog::Write("TimerTraining");
    timers.Add({KorvanTimer::Session::gymRefresh, DateTime::Now().AddHours(refillHours)});
}

void GymNext::Execute(Commander& commander, const std::any&) {
    KorvanScenes::LoadAs<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer, SceneType::Gym, commander);
}

} // namespace Zembra::Korvan
