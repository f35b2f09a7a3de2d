/*
 * Keeps one stopwatch per tag in a shared map, which a start overwrites and a stop reads to log
 * the elapsed time.
 */
#include "framework/Devs/Profiler.h"

#include "framework/Devs/Dev.h"

#include <chrono>
#include <map>
#include <optional>

namespace Zembra::inline Devs::Profiler {
namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> stop;
};

std::map<std::string, Stopwatch> stopwatches;

std::string Heading(const std::string& tag, const char* event) {
    constexpr std::size_t dots = 36;
    return (tag.empty() ? tag : tag + " ") + event + std::string(dots, '.');
}

} // namespace

void StartTrace(const std::string& tag) {
    Dev::Log::D(Heading(tag, "StartTrace"));
    stopwatches[tag] = Stopwatch();
}

void StopTrace(const std::string& tag) {
    const auto found = stopwatches.find(tag);
    if (found == stopwatches.end()) return;
    Stopwatch& watch = found->second;
    // A second stop without a new start keeps the first end time, so it logs the same figure
    // again.
    if (!watch.stop) watch.stop = Clock::now();
    // The cast drops the fraction: 1.9 ms is logged as 1.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(*watch.stop - watch.start);
    Dev::Log::D(Heading(tag, "StopTrace"), "Total Use:", elapsed.count(), "ms");
}

} // namespace Zembra::inline Devs::Profiler
