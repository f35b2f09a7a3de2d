#include "host/core/Notices.h"

#include "host/core/Log.h"

#include <algorithm>
#include <mutex>

namespace Zembra::inline Host::Notices {
namespace {

std::mutex mutex;
std::vector<std::string> told;

} // namespace

void Tell(const std::string& text) {
    const std::lock_guard lock(mutex);
    if (std::ranges::count(told, text) > 0) return;
    told.push_back(text);
    HostLog::WriteAlways(text);
}

std::vector<std::string> All() {
    const std::lock_guard lock(mutex);
    return told;
}

void Clear() {
    const std::lock_guard lock(mutex);
    told.clear();
}

} // namespace Zembra::inline Host::Notices
