#pragma once

#include "framework/Events/IEvent.h"
#include "game/Boxer/BoxerUtils.h"
#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Beside a boxer's `ClipPlayer`: announces the starts and ends that his clips mark, and chooses what follows an
/// action.
class BoxerAnimationListener : public Component {
public:
    struct BoxerAnimationEvent : IEvent {
        Strategy strategy = Strategy::idle_stand;
        Ref<SceneObject> sceneObject; ///< The boxer.
        bool start = false;           ///< False at the clip's end.
    };

    /// Hears the clips' events "AnimationStart" and "AnimationEnd".
    void OnMessage(const NamedMessage& message) override;
    void AnimationStart(Strategy code);
    void AnimationEnd(Strategy code);
    void RandomIdle();
    /// Lets one side, drawn at random, press.
    static void RandomMove();
    /// Through his controller when he has one.
    void DoStrategy(Strategy code);

private:
    void OnStart() override;
    /// Sets the wrap modes and layers that the rules of the fight rely on, whatever his clip set says.
    void InitAnimation();
    void Announce(Strategy code, bool start);
};

} // namespace Zembra::Korvan
