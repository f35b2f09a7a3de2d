#pragma once

#include "host/animation/ClipSet.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace Zembra::Korvan {

/// Carries its object to a place in the world, or turns it, in the time that a clip lasts.
class AnimationMover : public Component {
public:
    void Move(Vec3 position, const Clip& clip) { Tween::MoveTo(Owner(), position, clip.length, ease); }
    void Rotate(Quat rotation, const Clip& clip) { Tween::RotateTo(Owner(), rotation, clip.length, ease); }

private:
    /// A grab and a shove both start fast and settle.
    static constexpr Ease ease = Ease::OutCubic;
};

} // namespace Zembra::Korvan
