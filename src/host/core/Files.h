#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zembra::inline Host::Files {

/// The file's bytes; none when it cannot be read.
std::optional<std::string> Read(const std::string& file);

/// Replaces the file in one step that survives a power cut. Throws `std::system_error` and leaves the old file when
/// it cannot.
void Replace(const std::string& file, std::string_view bytes);

/// Renames a damaged file to a free name ending in ".damaged", which it answers. Throws `std::system_error`.
std::string SetAside(const std::string& file);
/// Copies a file to such a name, or one that ends in `suffix`, which it answers, and leaves it where it is. Throws
/// `std::system_error`.
std::string KeepAside(const std::string& file, const std::string& suffix = ".damaged");

/// The folder that holds the running program.
std::string ProgramFolder();

} // namespace Zembra::inline Host::Files
