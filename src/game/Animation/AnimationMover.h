#pragma once

#include "host/animation/ClipSet.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace Zembra::Korvan {

/// Carries its object to a place in the world, or turns it, in the time that a clip lasts.
class AnimationMover : public Component {
public:
    /// The last move and turn that were only noted.
    Ref<SceneObject> target;
    Vec3 positionTarget{0};
    Quat rotationTarget{1, 0, 0, 0};
    float positionT = 0, degreeT = 0;

    void Move(Vec3 position, const Clip& clip) { Tween::MoveTo(Owner(), position, clip.length, ease); }
    void Rotate(Quat rotation, const Clip& clip) { Tween::RotateTo(Owner(), rotation, clip.length, ease); }

    /// These two note their arguments and move nothing.
    void Move(Ref<SceneObject> object, Vec3 position, float t) {
        target = object;
        positionTarget = position;
        positionT = t;
    }
    void Rotate(Ref<SceneObject> object, Quat rotation, float degree) {
        target = object;
        rotationTarget = rotation;
        degreeT = degree;
    }

private:
    /// A grab and a shove both start fast and settle.
    static constexpr Ease ease = Ease::OutCubic;
};

} // namespace Zembra::Korvan
