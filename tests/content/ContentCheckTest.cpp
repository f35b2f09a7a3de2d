#include "devscenes/Catalogue.h"
#include "host/animation/ClipSet.h"
#include "host/audio/AudioClip.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "host/scene/World.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <set>

// The real loader records a fault for each unknown component or field, dangling reference and missing resource, and
// the fixture fails on any fault. Everything is built inactive, so that all fields are filled but no step runs.
namespace Zembra {
namespace {

void CollectTemplateNames(const Json& json, std::set<std::string>& names) {
    if (json.Is(Json::Kind::Array)) {
        for (const Json& item : json.Items()) CollectTemplateNames(item, names);
    } else if (json.Is(Json::Kind::Object)) {
        for (const auto& [key, value] : json.Members()) {
            if (key == "template")
                names.insert(value.AsText().starts_with("Prefabs/") ? value.AsText() : "Prefabs/" + value.AsText());
            CollectTemplateNames(value, names);
        }
    }
}

/// Runs on the game's content alone, which must need nothing else, and again with that of the developer scenes.
class ContentCheckTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    ContentCheckTest() {
        if (!GetParam()) return;
        std::filesystem::copy(Korvan::DevScenes::ContentFolder(), contentFolder.Path(),
                              std::filesystem::copy_options::recursive);
    }

    static Json Read(const std::string& path) { return Resources::ReadJson(*Resources::Locate(path, {".json"})); }

    template <class Kind>
    static void LoadAll(const std::string& folder, const std::string& extension) {
        const std::vector<std::string> paths = Resources::List(folder, extension, true);
        EXPECT_FALSE(paths.empty()) << folder;
        for (const std::string& path : paths) Resources::Load<Kind>(path);
    }
};

TEST_P(ContentCheckTest, EverySceneLoads) {
    for (const std::string& path : Resources::List("Scenes", ".json", true)) {
        Json layout = Read(path);
        for (Json& root : layout["objects"].Items()) root["active"] = false;
        WriteContent("Scenes/Asleep/" + path + ".json", layout.Dump());
        Guard("content", [&] { SceneLoader::LoadNow("Asleep/" + path); });
    }
}

TEST_P(ContentCheckTest, EveryTemplateLoads) {
    // One that another layout includes is checked there, where its references lead somewhere.
    std::set<std::string> included;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        for (const std::string& path : Resources::List(folder, ".json", true))
            CollectTemplateNames(Read(path), included);
    }
    for (const char* extension : {".json", ".glb"}) {
        for (const std::string& path : Resources::List("Prefabs", extension, true)) {
            if (included.contains(path)) continue;
            const Ref<SceneObject> asleep = SceneObject::Create("");
            asleep->SetActive(false);
            Instantiate(path, asleep);
            World::Current().Clear(World::Spare::Nothing);
        }
    }
}

TEST_P(ContentCheckTest, EveryOtherResourceLoads) {
    LoadAll<Model>("Models", ".glb");
    LoadAll<Material>("Materials", ".json");
    LoadAll<ClipSet>("Clips", ".json");
    LoadAll<AudioClip>("Sounds", ".ogg");
    LoadAll<Texture>("Textures", ".png");
}

INSTANTIATE_TEST_SUITE_P(, ContentCheckTest, ::testing::Bool(),
                         [](const auto& run) { return run.param ? "WithDeveloperScenes" : "Game"; });

} // namespace
} // namespace Zembra
