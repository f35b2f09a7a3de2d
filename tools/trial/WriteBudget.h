#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// A nearly full disk for the stored state. Every SQLite file that this process opens once it is installed (the game
/// database, the preferences, the timers and their journals) is written through it. While armed with a budget of N
/// bytes, the writes take N bytes in all, the one that crosses the line only in part, and then fail as on a full disk.
namespace Zembra::Korvan::WriteBudget {

/// Makes it the default way to files of SQLite, unarmed. Ahead of the engine, which opens the files.
void Install();

/// Lets `bytes` more be written, and no more; none for no limit.
void Arm(std::optional<std::int64_t> bytes);

/// The bytes written since it was last armed.
std::int64_t Written();
/// Where each write since then ended, counted from its first byte. The first `limit` of them.
std::vector<std::int64_t> Ends(std::size_t limit);

} // namespace Zembra::Korvan::WriteBudget
