/*
 * Reads and replaces whole files, and keeps numbered older ones beside them. `Replace` syncs a
 * draft, renames it over the file and then syncs the folder; in that order a power cut leaves
 * either the old bytes or the new. `SetAside` moves a file to the next number and `KeepAside`
 * copies it there by way of `Read` and `Replace`; both then prune the oldest.
 */
#include "host/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Zembra::inline Host::Files {
namespace {

class Descriptor {
public:
    // The mode counts only when the flags create the file. A failed open leaves a negative number,
    // which the users check.
    Descriptor(const std::string& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

bool WriteAndSync(const Descriptor& file, std::string_view bytes) {
    if (file.number < 0) return false;
    // One write may take only part of the bytes, so what it took is cut off and the rest tried
    // again, as after an interrupting signal.
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Without this the rename could outlast a power cut that the contents did not.
    return fsync(file.number) == 0;
}

namespace fs = std::filesystem;

/// The name of the `number`th file of a kind aside, from 1.
std::string NameAside(const std::string& file, const std::string& suffix, int number) {
    // For "a.db" and ".damaged", 1 gives "a.db.damaged" and 2 gives "a.db.2.damaged".
    return number == 1 ? file + suffix : file + "." + std::to_string(number) + suffix;
}

/// The numbers of the files of a kind aside that there are.
std::vector<int> NumbersAside(const std::string& file, const std::string& suffix) {
    std::vector<int> numbers;
    const fs::path path(file);
    const std::string name = path.filename().string();
    // A folder that cannot be opened counts as holding none.
    std::error_code unknown;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), unknown)) {
        const std::string each = entry.path().filename().string();
        if (!each.starts_with(name) || !each.ends_with(suffix)) continue;
        // What stands between name and suffix: nothing for the first file, ".12" for the twelfth.
        // Other text there marks a file that is not of this kind.
        const std::string middle = each.substr(name.size(), each.size() - name.size() - suffix.size());
        if (middle.empty()) {
            numbers.push_back(1);
        } else if (middle.size() > 1 && middle.size() < 10 && middle[0] == '.' &&
                   middle.find_first_not_of("0123456789", 1) == std::string::npos) {
            numbers.push_back(std::stoi(middle.substr(1)));
        }
    }
    // A folder lists its files in no set order. Sorted as numbers, 10 comes after 9, and the
    // callers take the last as the newest.
    std::ranges::sort(numbers);
    return numbers;
}

/// A name of the kind that is newer than every one there is.
std::string NextNameAside(const std::string& file, const std::string& suffix) {
    const std::vector<int> numbers = NumbersAside(file, suffix);
    // After 2, 3 and 4 comes 5, though 1 is free: filling the gap would make the newest file look
    // the oldest.
    return NameAside(file, suffix, numbers.empty() ? 1 : numbers.back() + 1);
}

/// Removes all but the newest files of the kind, and their journals.
void PruneAside(const std::string& file, const std::string& suffix) {
    const std::vector<int> numbers = NumbersAside(file, suffix);
    std::error_code ignored;
    // Of five numbers the first two go. The sum avoids `size() - keptAside`, which would wrap
    // round for fewer than three files.
    for (std::size_t each = 0; each + keptAside < numbers.size(); ++each) {
        const std::string old = NameAside(file, suffix, numbers[each]);
        fs::remove(old, ignored);
        fs::remove(old + "-journal", ignored);
    }
}

} // namespace

std::optional<std::string> Read(const std::string& file) {
    const Descriptor source(file, O_RDONLY);
    if (source.number < 0) return std::nullopt;
    std::string bytes;
    // The size only saves reallocations; the loop reads to the end whatever it says.
    if (struct stat status{}; fstat(source.number, &status) == 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[1 << 16];
    while (const ssize_t count = read(source.number, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

void Replace(const std::string& file, std::string_view bytes) {
    // In the file's own folder, because a rename cannot cross file systems.
    const std::string draft = file + ".new";
    // A draft left behind, or put there, may be a link to a file elsewhere: it is removed, never written through.
    unlink(draft.c_str());
    const Descriptor target(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!WriteAndSync(target, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        // Saved first, since `unlink` may overwrite it.
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + file);
    }
    // Made absolute because a bare file name has no parent folder to sync.
    SyncFolder(fs::absolute(file).parent_path());
}

bool SyncFolder(const std::string& folder) {
    const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
    return opened.number >= 0 && fsync(opened.number) == 0;
}

std::string SetAside(const std::string& file, const std::string& suffix) {
    const std::string aside = NextNameAside(file, suffix);
    std::error_code unknown;
    // Looks at the link itself, so a journal that is a broken link is moved too.
    if (fs::exists(fs::symlink_status(file + "-journal", unknown))) fs::rename(file + "-journal", aside + "-journal");
    fs::rename(file, aside);
    PruneAside(file, suffix);
    return aside;
}

std::string KeepAside(const std::string& file, const std::string& suffix) {
    const std::optional<std::string> bytes = Read(file);
    if (!bytes) throw std::system_error(errno, std::generic_category(), "cannot read " + file);
    const std::string aside = NextNameAside(file, suffix);
    Replace(aside, *bytes);
    PruneAside(file, suffix);
    return aside;
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Zembra::inline Host::Files
