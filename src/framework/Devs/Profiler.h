#pragma once

#include <string>

/// Stopwatches that report to the debug log. The empty tag is the unnamed one. Main thread only.
namespace Zembra::inline Devs::Profiler {

/// Starts the tag's stopwatch afresh.
void StartTrace(const std::string& tag = "");
/// Logs the whole milliseconds between the tag's last start and its stop; nothing for a tag that was never started.
void StopTrace(const std::string& tag = "");

} // namespace Zembra::inline Devs::Profiler
