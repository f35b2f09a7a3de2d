/*
 * Passes lines one at a time, under a mutex, to standard error or to the sink set in its place.
 * The switch is atomic and read before locking, so a line that is switched off takes no lock.
 */
#include "host/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Zembra::inline Host::HostLog {
namespace {

std::atomic<bool> switchedOn = true;
std::mutex mutex;
std::function<void(std::string_view)> redirected;

} // namespace

void Write(std::string_view line) {
    if (switchedOn) WriteAlways(line);
}

void WriteAlways(std::string_view line) {
    const std::lock_guard lock(mutex);
    if (redirected) {
        // Runs with the mutex held, so a sink must not itself log or redirect.
        redirected(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void SetEnabled(bool enabled) {
    switchedOn = enabled;
}

bool IsEnabled() {
    return switchedOn;
}

void Redirect(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(mutex);
    redirected = std::move(sink);
}

} // namespace Zembra::inline Host::HostLog
