#pragma once

#include <functional>
#include <optional>
#include <string>

struct sqlite3;

/// The last good copy of a saved file, taken once a start has read the file cleanly, so that a damaged file costs at
/// most what changed since that start.
namespace Zembra::inline Host::SavedCopy {

/// Where the copy of a file is kept: beside it, named as it is with ".good" appended.
std::string PathOf(const std::string& file);

/// Copies the main database of an open connection, which is `file`, to its copy, through SQLite's online backup. The
/// copy is written beside the old one and then takes its name, so that a kill leaves one or the other whole. A failure
/// is logged and leaves the old copy: the game goes on without a newer one.
void Keep(sqlite3* database, const std::string& file);

/// What the game does with a damaged file when it has no copy of it.
enum class Otherwise {
    Begin,   ///< A new, empty file takes its place.
    GoOnWith ///< The game goes on with it, and mends what is wrong in it.
};

/// Keeps a damaged file under a free name ending in ".damaged", never to be overwritten, and puts its copy in its place
/// when there is one; otherwise does as `otherwise` says. Tells the player once, with `why` when it is known. Answers
/// whether the copy has taken its place. Throws `std::system_error` when the file cannot be kept or replaced.
bool SetAside(const std::string& file, const std::string& why, Otherwise otherwise);

/// Puts the copy of a sound file in its place, when there is one, to match another file that has gone back to its own
/// copy. The file is kept under a free name ending in ".newer", and the player is told. Answers whether it went back.
/// Throws `std::system_error` when it cannot.
bool GoBack(const std::string& file);

/// Opens a saved file with `open`, which answers nothing when the file is sound, and why it is damaged, having let go
/// of it, when it is not. A damaged file is set aside and `open` runs again on its copy, or on a new file when there is
/// no copy or the copy is damaged too. Answers whether the copy has taken its place. Throws `std::system_error` when
/// the file cannot be set aside.
bool Open(const std::string& file, const std::function<std::optional<std::string>()>& open);

} // namespace Zembra::inline Host::SavedCopy
