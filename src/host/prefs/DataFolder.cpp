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
    if (!reason && (access(path.c_str(), W_OK) != 0 || (lock = open(path.c_str(), O_DIRECTORY | O_CLOEXEC)) < 0)) {
        reason = {errno, std::generic_category()};
    }
    if (reason) throw std::system_error(reason, "cannot write to the data folder " + path);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error("the data folder " + path + " is in use by another Korvan");
    }
    openPath = std::filesystem::absolute(path);
}

DataFolder::~DataFolder() {
    close(lock);
    openPath.clear();
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "korvan-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Zembra::inline Host
