#pragma once

#include "host/core/Faults.h"
#include "host/reflect/Fields.h"

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

namespace Zembra::inline Host {

/// Base of what is loaded by path and shared. A kind of resource has a
/// `static std::shared_ptr<T> Load(const std::string& path)`, which answers null when there is no such file and throws
/// `ContentError` when it is malformed.
class Resource {
public:
    virtual ~Resource() = default;

    std::string path; ///< Empty for one made at run time.
};

/// A .txt, .jsonl or .json file.
class TextResource : public Resource {
public:
    static std::shared_ptr<TextResource> Load(const std::string& path);

    std::string text;
};

/// Resources by path, each loaded once until it is unloaded. Main thread only.
namespace Resources {

/// The folders to look in, in order.
void SetRoots(std::vector<std::string> folders);

/// The file or folder of a path, trying each extension (".png", or "" for none) in each root.
/// A path that would lead out of the roots has none.
std::optional<std::string> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
/// The sorted paths of the files in a folder of any root; also of those further down when `deep`.
std::vector<std::string> List(std::string_view folder, std::string_view extension = "", bool deep = false);
/// These two throw `ContentError`, naming the file.
std::string ReadFile(const std::string& file);
Json ReadJson(const std::string& file);

using Loader = std::shared_ptr<Resource> (*)(const std::string& path);
std::shared_ptr<Resource> Fetch(const std::type_info& kind, const std::string& path, Loader load);
[[noreturn]] void ThrowMissing(const std::type_info& kind, const std::string& path);

/// Null, without a fault, when there is none. Throws `ContentError` when it is malformed, and the game then refuses to
/// go on (see `Refusal`).
template <class T>
std::shared_ptr<T> Find(const std::string& path) {
    const Loader load = [](const std::string& wanted) -> std::shared_ptr<Resource> { return T::Load(wanted); };
    return std::static_pointer_cast<T>(Fetch(typeid(T), path, load));
}

/// Throws `ContentError` when it is missing or malformed.
template <class T>
std::shared_ptr<T> Require(const std::string& path) {
    std::shared_ptr<T> resource = Find<T>(path);
    if (!resource) ThrowMissing(typeid(T), path);
    return resource;
}

/// Null, and a fault, when it is missing or malformed.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    std::shared_ptr<T> resource;
    Guard("resource", [&] { resource = Require<T>(path); });
    return resource;
}

/// Forgets one resource; it lives on for those who hold it.
void Unload(const Resource& resource);
/// Releases every resource that nothing holds.
void UnloadUnused();

} // namespace Resources

/// A resource is written as its path. `T` must be complete where the field is listed.
template <std::derived_from<Resource> T>
    requires(!Described<T>)
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& resource, const ReadContext&) {
        resource = json.Is(Json::Kind::Null) ? nullptr : Resources::Require<T>(json.AsText());
    }
    static Json Write(const std::shared_ptr<T>& resource) { return resource ? Json(resource->path) : Json(); }
};

} // namespace Zembra::inline Host
