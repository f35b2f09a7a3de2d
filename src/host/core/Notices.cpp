/*
 * Keeps three records behind one mutex: the full history, the queue for the screen, and the text
 * now on it. Tell adds to the history and the queue, and Next moves the front of the queue into
 * the shown slot. TellAfter rewrites one entry in both history and queue, so the two stay in
 * agreement.
 */
#include "host/core/Notices.h"

#include "host/core/Log.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace Zembra::inline Host::Notices {
namespace {

std::mutex mutex;
std::vector<std::string> told;
std::deque<std::string> waiting;
std::string shown; ///< Empty while none is.

} // namespace

void Tell(const std::string& text) {
    const std::lock_guard lock(mutex);
    if (shown == text || std::ranges::count(waiting, text) > 0) return;
    told.push_back(text);
    waiting.push_back(text);
    HostLog::WriteAlways(text);
}

void TellAfter(const std::string& earlier, const std::string& text) {
    {
        const std::lock_guard lock(mutex);
        const auto waits = std::ranges::find(waiting, earlier);
        // Searched from the back, because the history may hold the same text several times and the
        // newest telling is the one to extend.
        const auto wasTold = std::ranges::find(told.rbegin(), told.rend(), earlier);
        if (waits != waiting.end() && wasTold != told.rend()) {
            *waits = *wasTold = earlier + " " + text;
            HostLog::WriteAlways(text);
            return;
        }
    }
    // Reached with the mutex released: Tell locks it again, and a std::mutex is not recursive.
    Tell(text);
}

std::optional<std::string> Next() {
    const std::lock_guard lock(mutex);
    if (waiting.empty()) {
        shown.clear();
        return std::nullopt;
    }
    shown = std::move(waiting.front());
    waiting.pop_front();
    return shown;
}

std::vector<std::string> All() {
    const std::lock_guard lock(mutex);
    return told;
}

void Clear() {
    const std::lock_guard lock(mutex);
    told.clear();
    waiting.clear();
    shown.clear();
}

} // namespace Zembra::inline Host::Notices
