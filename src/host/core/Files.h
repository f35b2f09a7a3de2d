#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zembra::inline Host::Files {

/// The file's bytes; none when it cannot be read.
std::optional<std::string> Read(const std::string& file);

/// Replaces the file in one step that survives a power cut. Its draft, the file's name with ".new" appended, is removed
/// before it is made and refuses to be a link, so that nothing is written outside the file's folder. Throws
/// `std::system_error` and leaves the old file when it cannot.
void Replace(const std::string& file, std::string_view bytes);

/// Syncs a folder, so that the names made and removed in it survive a power cut. Answers whether it could.
bool SyncFolder(const std::string& folder);

/// How many files that a file has left aside, of one kind, are kept: the newest.
inline constexpr int keptAside = 3;

/// Renames a file to the next name of its kind aside, which it answers: the file's name with `suffix` appended, then
/// with ".2" and the suffix, ".3" and so on, each newer than any before it. A journal beside it, its name with
/// "-journal" appended, goes first to the same name: a kill between the two leaves no journal beside a file that is
/// not its own, and the next try takes the same name. Of that kind only the newest `keptAside` are kept. Throws
/// `std::system_error`.
std::string SetAside(const std::string& file, const std::string& suffix = ".damaged");
/// Copies a file to such a name, which it answers, and leaves it where it is. Throws `std::system_error`.
std::string KeepAside(const std::string& file, const std::string& suffix = ".damaged");

/// The folder that holds the running program.
std::string ProgramFolder();

} // namespace Zembra::inline Host::Files
