/*
 * Drives routines from one wait to the next. `Start` runs the first leg at once, the two resume
 * passes run the later ones, and `Advance` records each new wait. A routine that ends or is
 * stopped only loses its owner; its entry stays until `Sweep`, so routines may start or stop
 * others during a pass.
 */
#include "host/scene/RoutineRunner.h"

#include "host/time/Time.h"

namespace Zembra::inline Host {
namespace {

using Clock = RoutineWait::Clock;

double Read(Clock clock) {
    return clock == Clock::Real ? Time::RealNow() : Time::Now();
}

} // namespace

void RoutineRunner::Start(Component& owner, Routine routine) {
    Advance(routines.emplace_back(Running{&owner, std::move(routine)}));
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (Running& running : routines) {
        if (running.owner.Get() == &owner) running.owner = nullptr;
    }
}

void RoutineRunner::ResumeDue() {
    for (Running& running : routines) {
        if (IsOver(running) || running.clock == Clock::EndOfFrame) continue;
        // `NextFrame` has 0 seconds, so `needsGameTime` is false and it goes on at scale 0.
        if (running.needsGameTime && Time::Scale() == 0) continue;
        if (running.waitingSinceFrame < Time::FrameCount() && Read(running.clock) >= running.due) Advance(running);
    }
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (Running& running : routines) {
        if (!IsOver(running) && running.clock == Clock::EndOfFrame) Advance(running);
    }
}

void RoutineRunner::Sweep() {
    routines.remove_if(IsOver);
}

void RoutineRunner::Advance(Running& running) {
    // Bound before the step, because the routine may stop itself through `StopAllOf`, which
    // empties `running.owner`.
    const Component& owner = *running.owner;
    const RoutineWait* wait = nullptr;
    try {
        wait = running.routine.Step();
    } catch (...) {
        Faults::RecordCurrentException("routine of " + owner.Whereabouts());
    }
    if (!wait) {
        running.owner = nullptr;
        return;
    }
    running.clock = wait->clock;
    running.needsGameTime = wait->clock == Clock::Game && wait->seconds > 0;
    // `Wait(2)` at game time 10 is due at 12. `NextFrame` is due at once and held back only by the
    // frame number.
    running.due = Read(wait->clock) + wait->seconds;
    running.waitingSinceFrame = Time::FrameCount();
}

} // namespace Zembra::inline Host
