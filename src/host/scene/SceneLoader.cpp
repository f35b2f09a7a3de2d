/*
 * Swaps the scene in two stages, driven by `Step`. After `Load` has noted the request, one `Step`
 * reads and expands the whole scene into `objects`, and the next clears the world and builds from
 * that list. `LoadNow` does both in one call. The state is shared through the scoped `Loader`,
 * whose `load` is set exactly while a request is pending.
 */
#include "host/scene/SceneLoader.h"

#include "host/core/Refusal.h"
#include "host/core/Scoped.h"
#include "host/resources/Resources.h"
#include "host/scene/LayoutExpansion.h"
#include "host/scene/SubtreeBuilder.h"
#include "host/scene/World.h"

#include <algorithm>

namespace Zembra::inline Host::SceneLoader {
namespace {

constexpr float progressOnceRead = 0.9f;

struct Loader {
    std::string currentName;
    std::shared_ptr<SceneLoad> load;
    std::optional<std::vector<Json>> objects; ///< The coming scene, once it has been read.
};

std::vector<Json> ReadScene(const std::string& scene) {
    const std::string source = "Scenes/" + scene + ".json";
    const std::optional<std::string> file = Resources::Locate(source, {""});
    if (!file) throw ContentError("there is no scene \"" + scene + "\" (" + source + ")");
    const Json layout = Resources::ReadJson(*file);
    const Json* written = layout.Is(Json::Kind::Object) ? layout.Find("objects") : nullptr;
    if (!written || !written->Is(Json::Kind::Array)) throw ContentError(source + ": a scene needs a list \"objects\"");

    std::vector<Json> objects;
    // Every object is expanded before the caller touches the world, so damaged content throws
    // while the old scene is still whole. An empty list gives an empty scene.
    for (const Json& object : written->Items()) objects.push_back(ExpandLayout(object, source));
    return objects;
}

void Replace(const std::string& scene, const std::vector<Json>& objects) {
    World::Current().Clear(World::Spare::Persistent);
    Loader& loader = Scoped<Loader>();
    loader.currentName = scene;
    // The load ends ahead of the creation steps, which may ask for the next.
    if (const auto load = std::exchange(loader.load, nullptr)) *load = {scene, 1, true};
    SubtreeBuilder::Build(objects, nullptr, "");
}

} // namespace

std::shared_ptr<const SceneLoad> Load(std::string scene) {
    Loader& loader = Scoped<Loader>();
    if (!loader.load) loader.load = std::make_shared<SceneLoad>(SceneLoad{std::move(scene)});
    return loader.load;
}

// Also completes a pending load: after `Load("A")`, `LoadNow("B")` drops what was read of A, and
// the handle of that load then reports scene "B" as done.
void LoadNow(const std::string& scene) {
    const std::vector<Json> objects = ReadScene(scene);
    Scoped<Loader>().objects.reset();
    Replace(scene, objects);
}

bool IsLoading() {
    return Scoped<Loader>().load != nullptr;
}

const std::string& CurrentName() {
    return Scoped<Loader>().currentName;
}

int CurrentIndex() {
    const std::vector<std::string> scenes = Resources::List("Scenes", ".json");
    const auto place = std::ranges::find(scenes, "Scenes/" + CurrentName());
    return place == scenes.end() ? -1 : static_cast<int>(place - scenes.begin());
}

void Step() {
    Loader& loader = Scoped<Loader>();
    const std::shared_ptr<SceneLoad> load = loader.load;
    if (!load) return;
    if (loader.objects) {
        // The list is taken out of the loader first. A creation step may call `Load` again, and
        // leftover objects would make the next `Step` build this scene under the new name.
        Replace(std::string(load->scene), *std::exchange(loader.objects, std::nullopt));
        return;
    }
    try {
        loader.objects = ReadScene(load->scene);
        load->progress = progressOnceRead;
    } catch (const std::exception& error) {
        // Without its next scene the game would wait on the loading screen for ever.
        Refusal::Refuse(std::string("the game's content is damaged: ") + error.what());
        // Anyone polling the handle sees the load end, though `progress` stays at 0 and
        // `CurrentName` still answers the old scene.
        load->isDone = true;
        loader.load = nullptr;
    }
}

} // namespace Zembra::inline Host::SceneLoader
