/*
 * Keeps a second copy of a SQLite file beside it and puts that copy in the file's place when the
 * file turns out damaged. `Keep` makes the copy through an open connection. `Open` runs the
 * caller's opener and, on damage, has `SetAside` bring the copy back or clear the way for a new
 * file before the opener runs again. `GoBack` returns a file to its copy without asking whether it
 * is damaged.
 */
#include "host/prefs/SavedCopy.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Notices.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace Zembra::inline Host::SavedCopy {
namespace {

namespace fs = std::filesystem;

/// Copies every page of `from` to a new file, in one step.
int Backup(sqlite3* from, const std::string& to) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(to.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is looked at, since SQLite can hand out a connection even when
    // opening fails, and that one must be closed too.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> target(opened, sqlite3_close_v2);
    if (result != SQLITE_OK) return result;
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", from, "main");
    if (!backup) return sqlite3_errcode(target.get());
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    // After a step that found the database busy or locked, finishing still answers `SQLITE_OK`, so
    // the step's own code is the one to report.
    return stepped == SQLITE_DONE ? finished : stepped;
}

} // namespace

std::string PathOf(const std::string& file) {
    return file + ".good";
}

// For prefs.db the pages go to prefs.db.good.new, which is renamed to prefs.db.good only when
// complete; a failed backup leaves the earlier copy as it was.
void Keep(sqlite3* database, const std::string& file) {
    const std::string copy = PathOf(file), draft = copy + ".new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    // SQLite would play a journal left by an interrupted draft back into the new one.
    fs::remove(draft + "-journal", ignored);
    const int result = Backup(database, draft);
    std::error_code renamed;
    if (result == SQLITE_OK) fs::rename(draft, copy, renamed);
    if (result == SQLITE_OK && !renamed) return;
    fs::remove(draft, ignored);
    HostLog::Write(fmt::format("{} cannot be copied: {}", fs::path(file).filename().string(),
                               result == SQLITE_OK ? renamed.message() : sqlite3_errstr(result)));
}

bool SetAside(const std::string& file, const std::string& why, Otherwise otherwise) {
    const std::string copyPath = PathOf(file);
    // Read whole before the file is touched; a copy that cannot be read counts as none.
    const std::optional<std::string> copy = fs::exists(copyPath) ? Files::Read(copyPath) : std::nullopt;
    std::string kept;
    if (!copy && otherwise == Otherwise::Begin) {
        kept = Files::SetAside(file);
    } else {
        kept = Files::KeepAside(file);
    }
    if (copy) {
        // A journal left beside the damaged file belongs to it, and would be played back into the copy.
        std::error_code ignored;
        if (fs::exists(file + "-journal", ignored)) fs::rename(file + "-journal", kept + "-journal");
        // Comes after the journal has moved, so that a stop between the two cannot leave the copy
        // beside a foreign journal.
        Files::Replace(file, *copy);
    }

    const char* next = copy                            ? "the game goes on from its copy of the last start"
                       : otherwise == Otherwise::Begin ? "a new one begins"
                                                       : "what was wrong in it is mended";
    Notices::Tell(fmt::format("{} was damaged{}. It is kept as {}, and {}.", fs::path(file).filename().string(),
                              why.empty() ? "" : " (" + why + ")", fs::path(kept).filename().string(), next));
    return copy.has_value();
}

bool GoBack(const std::string& file) {
    const std::string copyPath = PathOf(file);
    if (!fs::exists(copyPath) || !fs::exists(file)) return false;
    const std::optional<std::string> copy = Files::Read(copyPath);
    if (!copy) return false;
    const std::string kept = Files::KeepAside(file, ".newer");
    Files::Replace(file, *copy);
    Notices::Tell(fmt::format("{} goes back to its copy of the last start too, so that nothing taken since then can be "
                              "taken again. It is kept as {}.",
                              fs::path(file).filename().string(), fs::path(kept).filename().string()));
    return true;
}

// `open` answers nothing on success and a reason on damage, where even an empty reason counts. It
// can run three times: on the file, on its copy and on a new file. It must let go of its
// connection before reporting damage, because the file is then replaced. True means that the copy
// was opened.
bool Open(const std::string& file, const std::function<std::optional<std::string>()>& open) {
    const std::optional<std::string> why = open();
    if (!why) return false;
    if (SetAside(file, *why, Otherwise::Begin)) {
        if (!open()) return true;
        const std::string kept = Files::SetAside(file);
        Notices::Tell(fmt::format("The copy of {} was damaged too. It is kept as {}, and a new one begins.",
                                  fs::path(file).filename().string(), fs::path(kept).filename().string()));
    }
    if (open()) throw std::runtime_error(fs::path(file).filename().string() + " is damaged as soon as it begins");
    return false;
}

} // namespace Zembra::inline Host::SavedCopy
