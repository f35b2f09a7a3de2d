#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Turns a fore-arm, with its hand, towards a target after the clips have posed it. It sits on an object of its own,
/// which it keeps at the elbow, looking where the arm aims.
class IkForeArm : public Component {
public:
    bool isEnable = true;
    float transition = 1; ///< From the clip's pose, 0, to the aimed one, 1.
    Ref<SceneObject> target;
    Ref<SceneObject> foreArm, hand; ///< The hand is a child of the fore-arm.

    void Describe(Fields& fields) override {
        fields("isEnable", isEnable)("transition", transition)("target", target)("foreArm", foreArm)("hand", hand);
    }

private:
    void OnStart() override;
    void OnLateUpdate() override;
    /// The target, or a point beside or beyond one that is too near to point at.
    Vec3 AimPoint() const;

    float foreArmLength = 0;
};

} // namespace Zembra::Korvan
