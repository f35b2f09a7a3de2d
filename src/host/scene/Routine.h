#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Zembra::inline Host {

/// What a routine waits for.
struct RoutineWait {
    enum class Clock { Game, Real, EndOfFrame };

    Clock clock = Clock::Game;
    float seconds = 0;
};

/// Each wait lasts at least until the next frame. `NextFrame` also ends at time scale 0; `Wait` above 0 does not.
inline RoutineWait NextFrame() {
    return {};
}
inline RoutineWait Wait(float gameSeconds) {
    return {RoutineWait::Clock::Game, gameSeconds};
}
inline RoutineWait WaitRealTime(float seconds) {
    return {RoutineWait::Clock::Real, seconds};
}
/// Ends in this frame, once it has been drawn.
inline RoutineWait EndOfFrame() {
    return {RoutineWait::Clock::EndOfFrame, 0};
}

/// A coroutine that `Component::StartRoutine` runs over several frames: `co_await Wait(2);`
/// Write it as a function that takes its arguments by value, never as a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(RoutineWait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs to the next wait, which it answers; null at the end. Throws what the routine throws.
    const RoutineWait* Step();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle started) : handle(started) {}

    Handle handle;
};

} // namespace Zembra::inline Host
