/*
 * Resumes a coroutine by one leg and rethrows what escaped it; the final suspension keeps its
 * promise readable afterwards.
 */
#include "host/scene/Routine.h"

namespace Zembra::inline Host {

const RoutineWait* Routine::Step() {
    handle.resume();
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    return handle.done() ? nullptr : &handle.promise().wait;
}

} // namespace Zembra::inline Host
