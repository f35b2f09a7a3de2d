/*
 * Finds content files below a list of root folders and keeps loaded resources in one shared table.
 * `SetRoots` must come first, since `Locate` and `List` find nothing without roots. `Fetch`
 * answers from the table or runs the loader of the kind, which can use `Locate` and `ReadFile` as
 * `TextResource::Load` does. An entry stays until `Unload` or `UnloadUnused` removes it.
 */
#include "host/resources/Resources.h"

#include "host/core/Files.h"
#include "host/core/Refusal.h"
#include "host/core/Scoped.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

namespace Zembra::inline Host {

std::shared_ptr<TextResource> TextResource::Load(const std::string& path) {
    // The order is the preference: within one root, a .txt file hides a .json file of the same
    // path.
    const std::optional<std::string> file = Resources::Locate(path, {".txt", ".jsonl", ".json"});
    if (!file) return nullptr;
    auto resource = std::make_shared<TextResource>();
    resource->text = Resources::ReadFile(*file);
    return resource;
}

namespace Resources {
namespace {

namespace fs = std::filesystem;

struct Library {
    std::vector<std::string> roots;
    // The type is part of the key, so one path can be loaded as two kinds without a wrong cast in
    // `Find`.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Resource>> loaded;
};

// Judges the path by its text alone, after folding the dots: "a/../b" becomes "b" and passes,
// while "a/../../b" becomes "../b" and fails. Empty and absolute paths fail too.
bool StaysInside(std::string_view path) {
    const fs::path normal = fs::path(path).lexically_normal();
    return !normal.empty() && normal.is_relative() && *normal.begin() != "..";
}

} // namespace

void SetRoots(std::vector<std::string> folders) {
    Scoped<Library>().roots = std::move(folders);
}

std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!StaysInside(path)) return std::nullopt;
    // Roots are the outer loop, so an earlier root wins with its last extension over a later root
    // with its first.
    for (const std::string& root : Scoped<Library>().roots) {
        for (const std::string_view extension : extensions) {
            const std::string file = (fs::path(root) / path).string().append(extension);
            if (std::error_code ignored; fs::exists(file, ignored)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension, bool deep) {
    std::set<std::string> paths;
    for (const std::string& root : Scoped<Library>().roots) {
        std::error_code missing;
        // A folder that a root lacks sets `missing` and yields the end iterator, so that root is
        // passed over without an exception.
        for (fs::recursive_directory_iterator each(fs::path(root) / folder, missing), end; each != end; ++each) {
            // The request holds only until the next increment, so it is repeated for each entry.
            if (!deep) each.disable_recursion_pending();
            if (!each->is_regular_file() || !each->path().string().ends_with(extension)) continue;
            // Paths lose their root and extension, and the set merges equal ones: "a.png" and
            // "a.json" in one folder give a single "a".
            paths.insert(each->path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string ReadFile(const std::string& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw ContentError(file + ": cannot be read");
    return std::move(*bytes);
}

Json ReadJson(const std::string& file) {
    const std::string text = ReadFile(file);
    try {
        return Json::Parse(text);
    } catch (const ContentError& error) {
        // The parser knows only the text, so the file's name is added here.
        throw ContentError(file + ": " + error.what());
    }
}

// The table is written only after `load` returns, so a loader may itself fetch other resources. A
// missing file is not remembered, and the next call looks for it again.
std::shared_ptr<Resource> Fetch(const std::type_info& kind, const std::string& path, Loader load) {
    auto& loaded = Scoped<Library>().loaded;
    if (const auto entry = loaded.find({kind, path}); entry != loaded.end()) return entry->second;
    std::shared_ptr<Resource> resource;
    try {
        resource = load(path);
    } catch (const ContentError& error) {
        // A file of the game's own that is there but cannot be used: the game would go on without its boxers' clips,
        // or a screen.
        Refusal::Refuse(std::string("the game's content is damaged: ") + error.what());
        throw;
    }
    if (!resource) return nullptr;
    // `FieldCodec` writes a resource as this path, so it must be the one that was asked for.
    resource->path = path;
    return loaded[{kind, path}] = resource;
}

void ThrowMissing(const std::type_info& kind, const std::string& path) {
    throw ContentError("there is no " + Types::ShortName(kind) + " \"" + path + "\"");
}

// Matches by address, so a resource made at run time, which is not in the table, changes nothing.
void Unload(const Resource& resource) {
    std::erase_if(Scoped<Library>().loaded, [&](const auto& entry) { return entry.second.get() == &resource; });
}

// A count of 1 is the table's own hold. The passes repeat until one erases nothing, since an entry
// may be freed by another that comes after it.
void UnloadUnused() {
    // Releasing a material may leave its texture unused.
    while (std::erase_if(Scoped<Library>().loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

} // namespace Resources
} // namespace Zembra::inline Host
