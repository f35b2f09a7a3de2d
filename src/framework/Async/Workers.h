#pragma once

#include <functional>

/// The worker threads, one for each job. Call these on the main thread.
///
/// In a simulated run the jobs wait for the next frame's beginning and then run one after the other, so that the same
/// input gives the same game. All jobs have ended before any component hears that the game quits.
namespace Zembra::Workers {

/// Runs `job` inside the guard on a new thread.
void Start(std::function<void()> job);
/// Waits until every job has ended; whoever closes what the jobs use calls it first.
void JoinAll();

} // namespace Zembra::Workers
