/*
 * Moves a component through its life by comparing its flags with the state of its object, and
 * hands starts, routines and removals to the current `World`. `Settle` decides which step is due,
 * and `Run` keeps an exception in that step from reaching the caller.
 */
#include "host/scene/Component.h"

#include "host/scene/World.h"

namespace Zembra::inline Host {

std::string Component::Whereabouts() const {
    return Types::ShortName(typeid(*this)) + " on " + carrier->Path();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (isCreated) Settle();
}

void Component::Destroy() {
    // The exchange queues the component once, however often this is called.
    if (!std::exchange(isDoomed, true)) World::Current().doomedComponents.push_back(this);
}

void Component::StartRoutine(Routine routine) {
    World::Current().routines.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    World::Current().routines.StopAllOf(*this);
}

void Component::Settle() {
    if (!isCreated && !isDoomed && carrier->IsActive()) {
        // Set before `OnCreate` runs, so that a `SetEnabled` inside it cannot create the component
        // a second time.
        isCreated = true;
        // Queued ahead of the creation step, so that what that step creates starts later.
        World::Current().pendingStarts.emplace_back(this);
        Run(&Component::OnCreate);
    }
    const bool live = isCreated && isEnabled && carrier->IsActive();
    // A doomed component can still be disabled but is no longer enabled.
    if (live == isLive || (live && isDoomed)) return;
    isLive = live;
    if (live && !isStarted) World::Current().pendingStarts.emplace_back(this);
    Run(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (...) {
        Faults::RecordCurrentException(Whereabouts());
    }
}

} // namespace Zembra::inline Host
