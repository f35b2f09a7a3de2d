/*
 * Checks how scenes follow one another and what is placed or told on the way. The fixture writes
 * small scene files, and the tests then request a change, let game time run and read the current
 * scene's name. A request may go straight to a scene or pass through the Loading scene, whose
 * component opens the remembered target or else its default. The scene manager is shared by the
 * calls of a test, so an earlier target affects a later load.
 */
#include "framework/Scenes/SceneLoading.h"

#include "framework/Particles/ParticleManager.h"
#include "framework/Scenes/SceneResources.h"
#include "host/render/MeshRenderer.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

class SceneSwitching : public SceneChangeTest {
protected:
    SceneSwitching() {
        WriteContent("Scenes/Loading.json",
                     R"({"objects": [{"name": "l", "components": {"SceneLoading": {"defaultLoading": "Menu"}}}]})");
        WriteContent("Scenes/Menu.json", R"({"objects": []})");
        WriteContent("Scenes/Bout.json", R"({"objects": []})");
    }

    SceneManager& scenes = SceneManager::GetInstance();
};

TEST_F(SceneSwitching, WithoutATargetTheLoadingSceneOpensItsDefaultAfterTwoSeconds) {
    SceneLoader::LoadNow("Loading");
    RunFor(1.9f);
    EXPECT_EQ(scenes.CurrentSceneName(), "Loading");
    // In total 2.4 seconds have now run, past the two-second wait that 1.9 had not reached.
    RunFor(0.5f);
    EXPECT_EQ(scenes.CurrentSceneName(), "Menu");
}

TEST_F(SceneSwitching, TheFirstRequestStandsAndStaysTheTarget) {
    Component& caller = *NewWith<Component>();
    scenes.LoadLevelAsync("Bout", caller);
    // A request made during a load is logged and dropped, not queued.
    scenes.LoadLevelAsync("Menu", caller);
    EXPECT_THAT(log, ::testing::IsSupersetOf({"Loading:  Bout", "Ignored while loading:  Menu"}));
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("Loading:  Menu")));
    RunFor(1);
    EXPECT_EQ(scenes.CurrentSceneName(), "Bout");

    // The first caller went with the scene that was left, so a component of the new scene makes
    // the next request.
    Component& next = *NewWith<Component>();
    scenes.LoadLevelAsync("Loading", "Bout", next);
    scenes.LoadLevelAsync("Loading", "Menu", next);
    RunFor(1);
    EXPECT_EQ(scenes.CurrentSceneName(), "Bout");
    // Loading is opened without a target here, yet it goes to Bout, the one remembered, and not to
    // its default Menu.
    SceneLoader::LoadNow("Loading");
    RunFor(1);
    EXPECT_EQ(scenes.CurrentSceneName(), "Bout");
}

TEST_F(SceneSwitching, AListenerThatOutlivesTheSceneHearsTheEndEvenAfterFailing) {
    struct Listener : Component, ISceneListener {
        void OnStartLoading() override { throw std::runtime_error("broken"); }
        void OnProgressLoading(float) override { ++reports; }
        void OnStopLoading() override { stoppedIn = SceneLoader::CurrentName(); }
        int reports = 0;
        std::string stoppedIn;
    };
    const Ref<Listener> listener = NewWith<Listener>();
    // Without this the listener would be destroyed with the old scene and could not hear the end
    // of loading.
    listener->Owner().KeepAcrossScenes();
    scenes.LoadLevelAsync("Bout", *listener, listener.Get());
    RunFor(1);
    EXPECT_GT(listener->reports, 0);
    // The end is told when the new scene is already current. The exception from the start hook
    // became the single fault counted below and did not cost the listener its later calls.
    EXPECT_EQ(listener->stoppedIn, "Bout");
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(SceneSwitching, ParametersPlaceTheirTemplatesUpToOneThatIsMissing) {
    using enum SceneResourceInfo::MergeType;
    struct Param : SceneParam, LoadSceneResources {
        std::vector<SceneResourceInfo> GetResourcesToLoad() const override {
            return {{"Mat", "plain", "hall", None},
                    {"Mat", "merged", "hall", Alone},
                    {"Mat", "lost", "cellar", None},
                    {"Mat", "late", "hall", None}};
        }
    };
    WriteContent("Prefabs/Mat.json", R"({"components": {"MeshRenderer": {"mesh": "Quad"}}})");
    const Ref<SceneObject> hall = SceneObject::Create("hall");
    // No parameters are set for Bout yet, so this call places nothing and does not throw.
    SceneResourceHelper::LoadSceneResources(scenes, "Bout");
    scenes.SetSceneParams("Bout", std::make_shared<Param>());
    // Templates are placed in list order. The missing parent cellar stops the list at its third
    // entry: the two placed before it stay, and late is not reached.
    EXPECT_THROW(SceneResourceHelper::LoadSceneResources(scenes, "Bout"), ContentError);
    EXPECT_EQ(hall->ChildCount(), 2);
    EXPECT_TRUE(hall->FindChild("plain")->GetComponent<MeshRenderer>()->IsLive());
    EXPECT_FALSE(hall->FindChild("merged")->GetComponent<MeshRenderer>()->IsLive());
    EXPECT_TRUE(SceneObject::Find("Mesh Merger")->GetComponentInChildren<MeshRenderer>());
}

using Effects = EngineTest;

TEST_F(Effects, AnEffectLastsItsGameTimeAndMayBeDestroyedEarlier) {
    WriteContent("Prefabs/Spark.json", R"({"name": "spark"})");
    const Ref<SceneObject> spark = ParticleManager::GetInstance().Play("Spark", {1, 2, 3}, 1);
    // Destroying an effect before its second is over must not upset the manager when that time
    // comes.
    ParticleManager::GetInstance().Play("Spark", {}, 1)->Destroy();
    Time::SetScale(0);
    // With the time scale at 0 these two seconds do not age the effect.
    RunFor(2);
    EXPECT_EQ(spark->Position(), Vec3(1, 2, 3));
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_FALSE(spark);
}

} // namespace
} // namespace Zembra
