#pragma once

#include "framework/Events/IEvent.h"
#include "game/Boxer/BoxerUtils.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Asks every `AnimationController` of the scene to play an action.
struct BoxerAnimEvent : IEvent {
    explicit BoxerAnimEvent(Strategy code) : strategy(code) {}
    Strategy strategy;
};

/// Plays the requested actions on a boxer who has no controller, as in the gym.
class AnimationController : public Component {
private:
    void OnCreate() override;
    void PlayAnimation(const BoxerAnimEvent& event);
};

} // namespace Zembra::Korvan
