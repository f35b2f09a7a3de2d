#pragma once

#include "host/scene/Component.h"

namespace Zembra {

/// A stopwatch in game time. Given a target it stops there, once, and tells `onStop` and then `onTimeUp`.
class Timer : public Component {
public:
    /// The timer on the scene's object of that name; both are made when missing.
    static Timer& GetInstance(std::string_view name);

    Signal<> onStart, onPause, onContinue, onStop, onTimeUp;
    Signal<> onUpdate; ///< In every frame, running or not.

    float targetTime = 0; ///< Seconds; 0 for none.
    float totalTime = 0;  ///< Seconds since the start, without the pauses; 0 once stopped.
    bool isRunning = false;

    void Describe(Fields& fields) override { fields("targetTime", targetTime); }

    void StartTimer();
    void StartTimer(float target);
    void Pause();
    void Continue();
    void Toggle();
    void Stop();
    /// Tells `onTimeUp` and changes nothing.
    void TimeUp() const { onTimeUp(); }

private:
    void OnUpdate() override;
    /// Books the time since the last call as elapsed or as paused.
    void CatchUp();

    double elapsed = 0;
    double bookedUntil = 0;
    bool isTimeUpDue = false; ///< From a start until the target is reached.
};

} // namespace Zembra
