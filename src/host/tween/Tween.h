#pragma once

#include "host/core/Signal.h"
#include "host/scene/SceneObject.h"
#include "host/tween/Ease.h"

/// Carries an object to a pose in the world over some game time. An object has at most one move and one turn: a new
/// one replaces the last. `done` is called on arrival, and not when the tween is replaced or stopped.
namespace Zembra::inline Host::Tween {

void MoveTo(SceneObject& object, Vec3 position, float seconds, Ease ease = Ease::Linear, Callback<> done = nullptr);
/// Turns the short way round.
void RotateTo(SceneObject& object, Quat rotation, float seconds, Ease ease = Ease::Linear, Callback<> done = nullptr);

/// Ends the object's tweens where they are.
void Stop(SceneObject& object);

} // namespace Zembra::inline Host::Tween
