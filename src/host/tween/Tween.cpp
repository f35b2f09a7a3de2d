/*
 * Moves and turns objects with routines that run on a component of the object itself. Each frame
 * the routine turns the elapsed game time into an eased share and applies the pose in between.
 */
#include "host/tween/Tween.h"

#include "host/scene/Component.h"
#include "host/time/Time.h"

namespace Zembra::inline Host::Tween {
namespace {

class Carrier : public Component {
public:
    void Carry(float seconds, Ease ease, std::function<void(float)> apply, Callback<> done) {
        // The replaced routine ends here, so its `done` is not called.
        StopRoutines();
        StartRoutine(Run(seconds, ease, std::move(apply), std::move(done)));
    }

private:
    // The parameters are taken by value because the coroutine outlives the call that starts it.
    static Routine Run(float seconds, Ease ease, std::function<void(float)> apply, Callback<> done) {
        const double start = Time::Now();
        for (float share = 0; share < 1;) {
            co_await NextFrame();
            // A duration of 0 or less arrives on the next frame. A late frame may give more than
            // 1, which `Eased` cuts to 1.
            share = seconds > 0 ? static_cast<float>(Time::Now() - start) / seconds : 1;
            apply(Eased(ease, share));
        }
        done();
    }
};

// Two types, so that a move and a turn each have a component and do not stop each other.
class Mover : public Carrier {};
class Turner : public Carrier {};

} // namespace

// The routines end with the object, so they may hold it by reference.

void MoveTo(SceneObject& object, Vec3 position, float seconds, Ease ease, Callback<> done) {
    const auto apply = [&object, from = object.Position(), position](float share) {
        object.SetPosition(glm::mix(from, position, share));
    };
    object.GetOrAddComponent<Mover>()->Carry(seconds, ease, apply, std::move(done));
}

void RotateTo(SceneObject& object, Quat rotation, float seconds, Ease ease, Callback<> done) {
    const auto apply = [&object, from = object.Rotation(), rotation](float share) {
        object.SetRotation(Slerp(from, rotation, share));
    };
    object.GetOrAddComponent<Turner>()->Carry(seconds, ease, apply, std::move(done));
}

void Stop(SceneObject& object) {
    for (const Ref<Carrier>& carrier : object.GetComponents<Carrier>()) carrier->StopRoutines();
}

} // namespace Zembra::inline Host::Tween
