#pragma once

#include "game/Boxer/BoxerController.h"
#include "game/Game/GameEvent.h"
#include "host/input/Gestures.h"

namespace Zembra::Korvan {

/// The player's boxer. He punches by the recognizers of his own object, which he adds when they are missing, defends
/// by the bout screen's buttons, and reports his condition as game events.
class InputBoxerController : public BoxerController {
public:
    float downProp = 0.5f; ///< The share of his jabs and hooks that go to the body.

    /// A jab with the hand of that half of the screen.
    void OnTap(const Gesture& tap);
    /// Sideways a hook, upwards an uppercut.
    void OnSwipe(const SwipeGesture& swipe);
    /// A finger that only comes down throws nothing yet.
    void OnFingerDown(const Gesture&) {}

    using BoxerController::DoStrategy;
    void DoStrategy(Ref<BoxerController> target, Strategy code) override;
    /// Also ends slow motion.
    void SetDoNextStrategy(bool value) override;
    void DodgeLeft() override;
    void DodgeRight() override;

private:
    using BoxerController::OnBoxerEvent;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override { UpdateInfo(); }
    void OnBoxerEvent(BoxerInfo::BoxerEvent event) override;
    void OnGameEvent(const GameEvent& event);
    /// Slows the game down when a dodge was in time.
    void CheckBulletTime();
    void PunchHighOrLow(Strategy highPunch);

    bool ready = false; ///< The clinch has been offered.
};

} // namespace Zembra::Korvan
