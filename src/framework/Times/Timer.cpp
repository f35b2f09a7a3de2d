/*
 * Accumulates game time in `elapsed` by booking the stretch since `bookedUntil` at each update,
 * pause and resume. `totalTime` is the rounded copy that is refreshed once an update.
 */
#include "framework/Times/Timer.h"

#include "framework/SceneObjects/SceneObjectHelper.h"
#include "host/time/Time.h"

namespace Zembra {
namespace {
const Registered<Timer> registered;
}

Timer& Timer::GetInstance(std::string_view name) {
    return *SceneObjectHelper::FindOrNew(name)->GetOrAddComponent<Timer>();
}

void Timer::StartTimer() {
    bookedUntil = Time::Now();
    elapsed = totalTime = 0;
    isRunning = isTimeUpDue = true;
    onStart();
}

void Timer::StartTimer(float target) {
    targetTime = target;
    StartTimer();
}

void Timer::Pause() {
    // Must run before the flag changes, since the flag decides whether the stretch counts.
    CatchUp();
    isRunning = false;
    onPause();
}

void Timer::Continue() {
    // While paused this only moves `bookedUntil`, so the pause is not added later.
    CatchUp();
    isRunning = true;
    onContinue();
}

void Timer::Toggle() {
    isRunning ? Pause() : Continue();
}

void Timer::Stop() {
    isRunning = false;
    elapsed = totalTime = 0;
    onStop();
}

void Timer::OnUpdate() {
    CatchUp();
    totalTime = static_cast<float>(elapsed);
    if (isRunning && isTimeUpDue && targetTime > 0 && totalTime >= targetTime) {
        // Cleared before the signals, so a listener that starts the timer again keeps its new run
        // armed.
        isTimeUpDue = false;
        Stop();
        TimeUp();
    }
    onUpdate();
}

void Timer::CatchUp() {
    if (isRunning) elapsed += Time::Now() - bookedUntil;
    bookedUntil = Time::Now();
}

} // namespace Zembra
