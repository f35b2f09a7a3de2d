#pragma once

#include <functional>
#include <optional>
#include <string>

/// A saved file found damaged where there is no set of the last start to go back to (see `SavedSet`): it is kept
/// aside, never overwritten, and the player is told.
namespace Zembra::inline Host::DamagedFile {

/// What the game does with a damaged file.
enum class Otherwise {
    Begin,   ///< A new, empty file takes its place.
    GoOnWith ///< The game goes on with it, and mends what is wrong in it.
};

/// Keeps a damaged file under the next name ending in ".damaged" (see `Files::SetAside`), and does as `otherwise`
/// says. Tells the player once, with `why` when it is known. Throws `std::system_error` when the file cannot be kept.
void SetAside(const std::string& file, const std::string& why, Otherwise otherwise);

/// Opens a saved file with `open`, which answers nothing when the file is sound, and why it is damaged, having let go
/// of it, when it is not. A damaged file is set aside and `open` runs again on a new file. Throws `std::system_error`
/// when the file cannot be set aside, and `std::runtime_error` when the new file is damaged too.
void Open(const std::string& file, const std::function<std::optional<std::string>()>& open);

} // namespace Zembra::inline Host::DamagedFile
