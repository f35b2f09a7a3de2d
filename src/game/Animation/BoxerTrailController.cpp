#include "game/Animation/BoxerTrailController.h"

#include "framework/Events/EventManager.h"

namespace Zembra::Korvan {
namespace {

const Registered<BoxerTrailController> registered;

constexpr float trailSeconds = 0.3f;
constexpr float fadeInSeconds = 0.1f;

} // namespace

void BoxerTrailController::OnStart() {
    EventManager::GetInstance().Register<BoxerAnimationListener::BoxerAnimationEvent>(
        {this, &BoxerTrailController::OnBoxerAnimationEvent});
}

void BoxerTrailController::OnBoxerAnimationEvent(const BoxerAnimationListener::BoxerAnimationEvent& event) {
    if (!event.start) return;
    for (const Ref<RibbonTrail>& trail : {leftTrail, rightTrail}) {
        if (trail) trail->StartTrail(trailSeconds, fadeInSeconds);
    }
}

} // namespace Zembra::Korvan
