#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The clocks, in seconds. They are process-wide: a scene load changes none of them.
namespace Zembra::inline Host::Time {

/// The length of a physics step, in game time.
inline constexpr float physicsStep = 0.02f;
/// A frame counts as at most this long, so that a stall is not followed by a burst.
inline constexpr float longestFrame = 0.1f;

/// Game time since the start; inside a physics step, that step's time.
double Now();
/// The game time that this frame covers; inside a physics step, `physicsStep`.
float Delta();

/// Real time, which neither pause nor slow motion stretches.
double RealNow();
float RealDelta();

/// Game time for each second of real time. A change counts from the next frame.
float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

/// A moment as the clock on the wall shows it.
using WallTime = std::chrono::local_time<std::chrono::microseconds>;
WallTime Wall();

/// Starts all clocks afresh. Given a `wallStart`, the wall clock is simulated: it runs with the frames.
void Reset(std::optional<WallTime> wallStart);
/// Moves the wall clock on, or back.
void ShiftWall(double seconds);
/// Begins a frame that is `realSeconds` after the last.
void BeginFrame(float realSeconds);
/// Enters the next physics step that is due in this frame; false, and back in the frame, when there is none.
bool NextPhysicsStep();

} // namespace Zembra::inline Host::Time
