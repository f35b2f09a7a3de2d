#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The copies of the stored state that a start found sound, kept together as one set, and the one step that puts all of
/// them back when any file is damaged (docs/data.md, "When storage fails").
///
/// The files of the stored state are its members, each with a judge of its own. A set is a folder `copies/N` of the
/// data folder, N its generation, holding a copy of each member and, written last, the list `set` of their names, sizes
/// and checksums; the newest set whose list and members agree is the one used. A restore is written down in the file
/// `restoring` before it replaces anything, so that a start that finds that file finishes it first.
namespace Zembra::inline Host::SavedSet {

/// Why a member that SQLite finds sound is damaged all the same, or nothing when it is sound. `file` is the member in
/// the data folder; `copy` the same member in the newest complete set, or empty when there is none. It must undo
/// whatever it tries, and tell the player nothing.
using Judge = std::function<std::optional<std::string>(const std::string& file, const std::string& copy)>;

/// Names a file of the data folder as a member, with its judge, if it has one. Made while the program starts, before
/// `Start`; a name given again replaces the judge.
void Member(const std::string& name, Judge judge = nullptr);
/// The members' names, in the order in which they were named.
std::vector<std::string> Members();

/// The folder that holds the sets of a data folder.
std::string FolderOf(const std::string& dataFolder);

/// What `Start` did.
enum class Outcome {
    Copied,   ///< Every member was sound, and a new set holds them.
    Restored, ///< A member was damaged or missing, and every member went back to the newest set.
    Finished, ///< A restore that an earlier start had begun is finished.
    Left      ///< Nothing was copied or restored: no set and a member missing or damaged, or a copy that failed.
};

/// Runs at every start, before anything opens the members: finishes a restore that was begun, looks at every member,
/// and then either puts the newest complete set back in one step or, when all are sound, makes a new set of them. Tells
/// the player of a restore once. Throws `std::runtime_error`, with a line for the player, when a restore that is needed
/// cannot be made (a full disk): the files are then as they were, and the next start tries again.
Outcome Start(const std::string& dataFolder);

} // namespace Zembra::inline Host::SavedSet
