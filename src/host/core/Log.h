#pragma once

#include <functional>
#include <string_view>

/// The host log: plain lines on standard error. Any thread may write.
namespace Zembra::inline Host::HostLog {

/// Writes one line, unless the log is switched off.
void Write(std::string_view line);
/// Writes one line even while the log is switched off.
void WriteAlways(std::string_view line);

void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends the lines to `sink` in place of standard error; an empty one restores that.
void Redirect(std::function<void(std::string_view)> sink);

} // namespace Zembra::inline Host::HostLog
