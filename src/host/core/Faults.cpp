/*
 * Keeps faults in one list that a mutex guards, and logs each as it is added. Once the list is
 * full, further faults are neither kept nor logged.
 */
#include "host/core/Faults.h"

#include "host/core/Log.h"

#include <mutex>

namespace Zembra::inline Host::Faults {
namespace {

constexpr std::size_t mostKept = 1000;

std::mutex mutex;
std::vector<std::string> recorded;

} // namespace

void Record(std::string_view text) {
    const std::lock_guard lock(mutex);
    if (recorded.size() == mostKept) return;
    recorded.emplace_back(text);
    HostLog::WriteAlways("Fault: " + recorded.back());
}

void RecordCurrentException(std::string_view where) {
    try {
        // Rethrown only to learn its type, so this must be called while an exception is being
        // handled, as `Guard` does.
        throw;
    } catch (const std::exception& error) {
        Record(std::string(where) + ": " + error.what());
    } catch (...) {
        Record(std::string(where) + ": unknown exception");
    }
}

std::vector<std::string> All() {
    const std::lock_guard lock(mutex);
    return recorded;
}

void Clear() {
    const std::lock_guard lock(mutex);
    recorded.clear();
}

} // namespace Zembra::inline Host::Faults
