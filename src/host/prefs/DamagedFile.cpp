#include "host/prefs/DamagedFile.h"

#include "host/core/Files.h"
#include "host/core/Notices.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

namespace Zembra::inline Host::DamagedFile {

void SetAside(const std::string& file, const std::string& why, Otherwise otherwise) {
    namespace fs = std::filesystem;
    // A journal left beside the damaged file goes with it, or it would be played back into the new one.
    const std::string kept = otherwise == Otherwise::Begin ? Files::SetAside(file) : Files::KeepAside(file);
    Notices::Tell(fmt::format("{} was damaged{}. It is kept as {}, and {}.", fs::path(file).filename().string(),
                              why.empty() ? "" : " (" + why + ")", fs::path(kept).filename().string(),
                              otherwise == Otherwise::Begin ? "a new one begins" : "what was wrong in it is mended"));
}

void Open(const std::string& file, const std::function<std::optional<std::string>()>& open) {
    const std::optional<std::string> why = open();
    if (!why) return;
    SetAside(file, *why, Otherwise::Begin);
    if (open()) {
        throw std::runtime_error(std::filesystem::path(file).filename().string() + " is damaged as soon as it begins");
    }
}

} // namespace Zembra::inline Host::DamagedFile
