/*
 * Compares distances each frame and sends a rule's message again in every frame in which it holds.
 */
#include "framework/SceneObjects/Distance.h"

namespace Zembra {
namespace {
const Registered<Distance> registered;
}

void DistanceListener::Describe(Fields& fields) {
    fields("listener", listener)("listenerMethodName", listenerMethodName)("target", target);
    fields("DstDistance", DstDistance)("distanceType", distanceType);
}

bool DistanceListener::Match(float distance) const {
    switch (distanceType) {
    case DistanceType::LARGE_THAN: return GetDistance() > distance;
    case DistanceType::LESS_THAN: return GetDistance() < distance;
    // Exact, without tolerance: 2.001 does not match 2.
    case DistanceType::EQUAL: return GetDistance() == distance;
    }
    return false;
}

void DistanceListener::OnMatch() const {
    listener->SendMessage({listenerMethodName.empty() ? "OnMatch" : listenerMethodName});
}

void DistanceListener::Check() const {
    // Both references are tested first because measuring the distance dereferences them.
    if (listener && target && Match()) OnMatch();
}

void Distance::OnUpdate() {
    // Walks a copy, so a message's receiver may change the list meanwhile.
    for (const DistanceListener& rule : std::vector(distanceListeners)) rule.Check();
}

} // namespace Zembra
