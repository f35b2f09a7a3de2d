#pragma once

#include "host/scene/Component.h"

#include <cstdint>
#include <list>

namespace Zembra::inline Host {

/// Holds the running routines and resumes them, oldest first, when their waits are over.
class RoutineRunner {
public:
    void Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// Frees the routines that have ended, and those of doomed components. Not while one is running.
    void Sweep();

private:
    struct Running {
        Ref<Component> owner; ///< Absent once the routine has ended or been stopped.
        Routine routine;
        RoutineWait::Clock clock = {};
        double due = 0;
        std::int64_t waitingSinceFrame = 0;
        bool needsGameTime = false; ///< A pause holds it, also in the frame in which the pause begins.
    };

    static bool IsOver(const Running& running) { return !running.owner || running.owner->IsDoomed(); }
    static void Advance(Running& running);

    std::list<Running> routines;
};

} // namespace Zembra::inline Host
