/*
 * Turns block and hit events into commands for the screen. Both handlers are registered once the
 * component starts, and each passes its work on through the shared `Commander`. They meet in
 * `FlashBlood`, which a broken block and a hit on the first player's layer both use.
 */
#include "framework/Events/EventManager.h"
#include "game/Collision/CollisionTrigger.h"
#include "game/Game/GameEvent.h"
#include "game/Hud/PlayingCommands.h"

namespace Zembra::Korvan {

/// Makes the bout's camera and the screen react to blocks and landed punches.
class CameraController : public Component {
    static constexpr float bloodSeconds = 0.1f;

    void OnStart() override {
        EventManager& events = EventManager::GetInstance();
        events.Register<GameEvent>({this, &CameraController::OnGameEvent});
        events.Register<CollisionTrigger::CollisionEvent>({this, &CameraController::OnCollisionEvent});
    }

    void OnGameEvent(const GameEvent& event) {
        switch (event.eventType) {
        case GameEvent::PlayerBlock: return Commander::GetInstance().Execute<PlayerBlock>();
        case GameEvent::PlayerNotBlock: return Commander::GetInstance().Execute<PlayerNotBlock>();
        case GameEvent::PlayerBlockBroken: Commander::GetInstance().Execute<PlayerBeingAttacked>(); return FlashBlood();
        default: return;
        }
    }

    void OnCollisionEvent(const CollisionTrigger::CollisionEvent& event) {
        // Posted for each collision, whoever was hit. It is a `GameEvent` itself, and the handler
        // above lets it fall through to its default.
        GameEvent::Post(GameEvent::TimeNormal);
        if (event.sceneObject->GetLayer() == Layer::Player1) FlashBlood();
        Commander::GetInstance().Execute<BeingAttacked>();
    }

    // Runs the command with true at once and queues its counterpart with false, 0.1 seconds later.
    void FlashBlood() {
        Commander::GetInstance().Execute<BloodFadeIn>(true);
        Commander::GetInstance().Execute(std::make_shared<BloodFadeIn>(false), Delay{bloodSeconds, this});
    }
};

namespace {
const Registered<CameraController> registered;
}

} // namespace Zembra::Korvan
