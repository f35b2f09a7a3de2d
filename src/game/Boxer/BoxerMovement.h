#pragma once

#include "game/Boxer/BoxerUtils.h"
#include "host/physics/Physics.h"

namespace Zembra::Korvan {

class BoxerController;

/// Keeps a boxer facing his opponent, and walks him where `BoxerDistance` asks.
class BoxerMovement : public Component {
public:
    bool isEnable = true; ///< Off during a clinch.
    Ref<SceneObject> opponent;
    float rotationSpeed = 5;              ///< The share of the remaining turn made in a second.
    float min = 5;                        ///< Above this many degrees he side-steps while he turns.
    Ref<BoxerController> boxerController; ///< Without one he turns, but never walks.

    void Describe(Fields& fields) override;

    /// Walks by a motion in the world, unless he is busy.
    void Move(Vec3 motion);
    /// Starts the action if he may start it now, and is not holding up his guard.
    /// A disabled boxer answers true and starts nothing.
    bool DoStrategy(Strategy code);
    /// Ends a walk.
    void Idle();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<CharacterMover> characterController;
    Quat rotationOrigin{1, 0, 0, 0};
};

} // namespace Zembra::Korvan
