/*
 * Holds one set of clocks for the process. `BeginFrame` moves them on, and `NextPhysicsStep` is
 * then called until it returns false; in between, `Now` and `Delta` answer with the time of the
 * step instead of the frame.
 */
#include "host/time/Time.h"

#include <algorithm>
#include <ctime>

namespace Zembra::inline Host::Time {
namespace {

struct Clocks {
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frames = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
    std::optional<WallTime> wallStart;
    double wallShift = 0;
} clocks;

std::chrono::microseconds Microseconds(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

// Multiplied rather than summed up, so that rounding does not build up over many steps.
double TimeOfPhysicsStep(std::int64_t step) {
    return static_cast<double>(step) * physicsStep;
}

WallTime SystemWallTime() {
    const auto now = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the local offset in seconds: two hours east of UTC adds 7200.
    return WallTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

} // namespace

double Now() {
    return clocks.inPhysicsStep ? TimeOfPhysicsStep(clocks.physicsSteps) : clocks.game;
}

float Delta() {
    return clocks.inPhysicsStep ? physicsStep : clocks.gameDelta;
}

double RealNow() {
    return clocks.real;
}

float RealDelta() {
    return clocks.realDelta;
}

float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    // A negative scale counts as 0, which stops game time.
    clocks.scale = std::max(scale, 0.0f);
}

std::int64_t FrameCount() {
    return clocks.frames;
}

WallTime Wall() {
    const WallTime unshifted = clocks.wallStart ? *clocks.wallStart + Microseconds(clocks.real) : SystemWallTime();
    return unshifted + Microseconds(clocks.wallShift);
}

void Reset(std::optional<WallTime> wallStart) {
    clocks = {};
    clocks.wallStart = wallStart;
}

void ShiftWall(double seconds) {
    clocks.wallShift += seconds;
}

void BeginFrame(float realSeconds) {
    ++clocks.frames;
    clocks.real += realSeconds;
    // Only the deltas are capped. A frame of 0.5 s at scale 0.5 adds 0.5 to `real`, but
    // `realDelta` is 0.1 and `game` gains 0.05.
    clocks.realDelta = std::min(realSeconds, longestFrame);
    clocks.gameDelta = clocks.realDelta * clocks.scale;
    clocks.game += clocks.gameDelta;
}

bool NextPhysicsStep() {
    // With `game` at 0.05, the steps at 0.02 and 0.04 are entered; the one at 0.06 is not due and
    // waits for a later frame.
    clocks.inPhysicsStep = TimeOfPhysicsStep(clocks.physicsSteps + 1) <= clocks.game;
    if (clocks.inPhysicsStep) ++clocks.physicsSteps;
    return clocks.inPhysicsStep;
}

} // namespace Zembra::inline Host::Time
