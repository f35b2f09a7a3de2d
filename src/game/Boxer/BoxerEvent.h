#pragma once

#include "framework/Events/EventManager.h"
#include "game/Boxer/BoxerUtils.h"

namespace Zembra::Korvan {

class BoxerController;

/// One action of one boxer: its start, or one of the two moments of a landed punch.
struct BoxerEvent : IEvent {
    enum class State { Launch, LandedPre, LandedPost }; ///< A punch's damage falls between the two landed states.

    /// The boxer who reports: at `Launch` the one who acts, in the landed states the one who is hit.
    Ref<BoxerController> aggressor;
    Ref<BoxerController> defender;            ///< The other one.
    Strategy strategy = Strategy::idle_stand; ///< The action started, or the punch that lands.
    State state = State::Launch;

    /// Delivers inside this call.
    static void Post(Ref<BoxerController> aggressor, Ref<BoxerController> defender, Strategy strategy, State state) {
        EventManager::GetInstance().Post<BoxerEvent>({{}, aggressor, defender, strategy, state});
    }
};

} // namespace Zembra::Korvan
