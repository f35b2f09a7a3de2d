#pragma once

#include "framework/Events/IEvent.h"
#include "host/physics/Collider.h"

namespace Zembra::Korvan {

/// On each body part that can be hit: turns the touch of a fore-arm into a landed punch, and shows it.
class CollisionTrigger : public Component {
public:
    /// A punch has landed. In the whole ring there is at most one every 0.3 s.
    struct CollisionEvent : IEvent {
        Ref<SceneObject> sceneObject; ///< The body part; its layer tells whose it is.
        Contact collision;
    };

    void OnContact(const Contact& contact) override;
};

} // namespace Zembra::Korvan
