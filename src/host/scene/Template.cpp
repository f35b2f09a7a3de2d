/*
 * Reads a template from a JSON file, or wraps a model file in an object with a "model" entry, so
 * that both take the same way afterwards. `Instantiate` expands the written object once, keeps the
 * result and has `SubtreeBuilder` build each copy from it.
 */
#include "host/scene/Template.h"

#include "host/scene/LayoutExpansion.h"
#include "host/scene/SubtreeBuilder.h"

namespace Zembra::inline Host {

std::shared_ptr<Template> Template::Load(const std::string& path) {
    const std::string full = path.starts_with("Prefabs/") ? path : "Prefabs/" + path;
    const std::optional<std::string> file = Resources::Locate(full, {".json", ".glb"});
    if (!file) return nullptr;

    const bool isModel = file->ends_with(".glb");
    const std::string source = full + (isModel ? ".glb" : ".json");
    Json object = isModel ? Json::Object() : Resources::ReadJson(*file);
    if (!object.Is(Json::Kind::Object)) throw ContentError(source + ": a template is one object");
    if (isModel) object["model"] = full;
    // "Prefabs/Props/Lamp" gives "Lamp". The prefix guarantees a slash to find.
    if (!object.Find("name")) object["name"] = full.substr(full.rfind('/') + 1);
    return std::make_shared<Template>(object, source);
}

Template::Template(const Json& object, std::string sourceName) : source(std::move(sourceName)), written(object) {}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    // Null means not expanded yet. If the expansion throws, it stays null and the next call tries
    // again.
    if (expanded.Is(Json::Kind::Null)) expanded = ExpandLayout(written, source);
    return SubtreeBuilder::Build({&expanded, 1}, parent.Get(), "(Clone)").front();
}

Ref<SceneObject> Instantiate(const std::string& path, Ref<SceneObject> parent) {
    Ref<SceneObject> copy;
    Guard("template", [&] { copy = Resources::Require<Template>(path)->Instantiate(parent); });
    return copy;
}

} // namespace Zembra::inline Host
