#pragma once

#include <string>

namespace Zembra::inline Host {

/// The folder of the player's stored state, owned by one process at a time.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/korvan`, or that folder's usual place in the home folder.
    static std::string DefaultPath();
    /// The path of the folder that is open.
    static const std::string& Path();

    /// Makes the folder and takes it. Throws, with a line for the player, when it cannot be written or is taken.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

private:
    int lock = -1;
};

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Zembra::inline Host
