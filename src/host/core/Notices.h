#pragma once

#include <optional>
#include <string>
#include <vector>

/// Trouble that the player must hear of, such as a damaged save or a full disk. The host shows each on screen.
namespace Zembra::inline Host::Notices {

/// Logs the text and queues it for the screen, unless the same text is waiting there or being shown: a refusal that
/// happens again is told again, but not twice at once. Any thread may call it.
void Tell(const std::string& text);

/// Tells `text` as the end of `earlier` while that still waits to be shown, so that the player reads the two as one;
/// otherwise on its own.
void TellAfter(const std::string& earlier, const std::string& text);

/// Takes the oldest text that waits, which counts as being shown until the next call; none when none waits.
std::optional<std::string> Next();

/// Everything told in this run, oldest first.
std::vector<std::string> All();
void Clear();

} // namespace Zembra::inline Host::Notices
