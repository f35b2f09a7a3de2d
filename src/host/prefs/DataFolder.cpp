/*
 * Finds the player's data folder, proves that it can be written and holds it under a lock for as
 * long as the `DataFolder` lives. The path is shared through `openPath`, which is set once the
 * lock is taken and empty while no folder is open. A temporary folder takes no lock and leaves
 * that path alone.
 */
#include "host/prefs/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Zembra::inline Host {
namespace {

std::string openPath;

/// Enough for a new player's files, and for the journal of any change to them.
constexpr off_t leastRoom = 1 << 20;

/// The reason why the folder takes no file of that size; 0 when it does.
int TryWriting(const std::string& folder) {
    const std::string probe = folder + "/room.tmp";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return errno;
    // The name goes at once, so no probe stays behind even if the process ends here; the open file
    // still takes room.
    unlink(probe.c_str());
    // Reserves real blocks, so a full disk shows now. It answers the error itself and does not set
    // `errno`.
    const int reason = posix_fallocate(file, 0, leastRoom);
    close(file);
    return reason;
}

} // namespace

std::string DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/korvan";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder: name a data folder with --data-dir");
    return std::string(home) + "/.local/share/korvan";
}

const std::string& DataFolder::Path() {
    return openPath;
}

DataFolder::DataFolder(const std::string& path) {
    std::error_code reason;
    std::filesystem::create_directories(path, reason);
    if (!reason) reason = {TryWriting(path), std::generic_category()};
    if (!reason && (lock = open(path.c_str(), O_DIRECTORY | O_CLOEXEC)) < 0) reason = {errno, std::generic_category()};
    if (reason) throw std::system_error(reason, "cannot write to the data folder " + path);
    // The lock belongs to the open descriptor and ends when that is closed, also by the process
    // ending.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error("the data folder " + path + " is in use by another Korvan");
    }
    // Made absolute, so that a later change of working directory does not matter.
    openPath = std::filesystem::absolute(path);
}

DataFolder::~DataFolder() {
    close(lock);
    openPath.clear();
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "korvan-XXXXXX") {
    // `mkdtemp` writes the name it chose over the X's in `path`.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Zembra::inline Host
