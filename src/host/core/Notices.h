#pragma once

#include <string>
#include <vector>

/// Trouble that the player must hear of, such as a damaged save or a full disk. The host shows each on screen.
namespace Zembra::inline Host::Notices {

/// Logs the text and queues it for the screen, once for each run. Any thread may call it.
void Tell(const std::string& text);

/// Everything told in this run, oldest first.
std::vector<std::string> All();
void Clear();

} // namespace Zembra::inline Host::Notices
