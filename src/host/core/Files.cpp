#include "host/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Zembra::inline Host::Files {
namespace {

class Descriptor {
public:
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
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file.number) == 0;
}

/// A name ending in `suffix` that no file has.
std::string FreeNameAside(const std::string& file, const std::string& suffix) {
    std::string aside = file + suffix;
    for (int count = 2; std::filesystem::exists(aside); ++count) {
        aside = file + "." + std::to_string(count) + suffix;
    }
    return aside;
}

} // namespace

std::optional<std::string> Read(const std::string& file) {
    const Descriptor source(file, O_RDONLY);
    if (source.number < 0) return std::nullopt;
    std::string bytes;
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
    const std::string draft = file + ".new";
    const Descriptor target(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!WriteAndSync(target, bytes) || rename(draft.c_str(), file.c_str()) != 0) {
        const int reason = errno;
        unlink(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + file);
    }
    const Descriptor folder(std::filesystem::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.number >= 0) fsync(folder.number);
}

std::string SetAside(const std::string& file) {
    const std::string aside = FreeNameAside(file, ".damaged");
    std::filesystem::rename(file, aside);
    return aside;
}

std::string KeepAside(const std::string& file, const std::string& suffix) {
    const std::optional<std::string> bytes = Read(file);
    if (!bytes) throw std::system_error(errno, std::generic_category(), "cannot read " + file);
    const std::string aside = FreeNameAside(file, suffix);
    Replace(aside, *bytes);
    return aside;
}

std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Zembra::inline Host::Files
