#pragma once

#include "game/Animation/BoxerAnimationListener.h"
#include "host/render/RibbonTrail.h"

namespace Zembra::Korvan {

/// Lets the ribbons behind a boxer's fists flare up whenever a clip of either boxer announces its start.
class BoxerTrailController : public Component {
public:
    Ref<RibbonTrail> leftTrail, rightTrail; ///< Either may be left out.

    void Describe(Fields& fields) override { fields("leftTrail", leftTrail)("rightTrail", rightTrail); }

private:
    void OnStart() override;
    void OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event);
};

} // namespace Zembra::Korvan
