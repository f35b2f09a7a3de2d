/*
 * Finds the developer scenes by listing the JSON files in a content folder, which is located
 * relative to the program's own folder.
 */
#include "devscenes/Catalogue.h"

#include "host/core/Files.h"

#include <algorithm>
#include <filesystem>

namespace Zembra::Korvan::DevScenes {

std::string ContentFolder() {
    return std::filesystem::path(Files::ProgramFolder()).parent_path() / "share/korvan/dev-content";
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() + "/Scenes")) {
        if (file.path().extension() == ".json") names.push_back(file.path().stem());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

} // namespace Zembra::Korvan::DevScenes
