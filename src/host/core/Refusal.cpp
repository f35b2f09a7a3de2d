/*
 * Holds at most one reason under a mutex: Refuse fills it, Reason hands out a copy, and Clear
 * makes room for another.
 */
#include "host/core/Refusal.h"

#include "host/core/Log.h"

#include <mutex>

namespace Zembra::inline Host::Refusal {
namespace {

std::mutex mutex;
std::optional<std::string> reason;

} // namespace

void Refuse(const std::string& why) {
    const std::lock_guard lock(mutex);
    // Later reasons are dropped without a log line.
    if (reason) return;
    reason = why;
    HostLog::WriteAlways("Korvan cannot go on: " + why);
}

std::optional<std::string> Reason() {
    const std::lock_guard lock(mutex);
    return reason;
}

void Clear() {
    const std::lock_guard lock(mutex);
    reason.reset();
}

} // namespace Zembra::inline Host::Refusal
