/*
 * Checks the two kinds of singleton component and the ways of finding objects and components by
 * name. Persistent singletons live on one common holder that survives a scene change, while scene
 * services are destroyed with their scene and made again on demand. The lookup tests turn on
 * whether an object is active, since that decides what a search or a setter reaches.
 */
#include "framework/CS/DontDestroy.h"
#include "framework/CS/SingletonScript.h"
#include "framework/Components/ComponentHelper.h"
#include "framework/SceneObjects/Distance.h"
#include "framework/SceneObjects/SceneObjectPool.h"
#include "support/SceneChange.h"

namespace Zembra {
namespace {

using Singletons = SceneChangeTest;

struct Lasting : DontDestroy<Lasting> {
    static inline int starts = 0;
    void OnStart() override { ++starts; }
};
struct AlsoLasting : DontDestroy<AlsoLasting> {};
struct Passing : SingletonScript<Passing> {};

TEST_F(Singletons, PersistentOnesShareAHolderAndOutliveTheScene) {
    const Ref lasting = &Lasting::GetInstance();
    EXPECT_EQ(&AlsoLasting::GetInstance().Owner(), &lasting->Owner());
    EXPECT_EQ(lasting->Name(), "_DontDestroy");
    ChangeScene();
    EXPECT_EQ(&Lasting::GetInstance(), lasting.Get());
}

TEST_F(Singletons, ALaterPersistentCopyTakesItsObjectWithItAndNeverStarts) {
    const Ref<Lasting> first = NewWith<Lasting>("first");
    const Ref<SceneObject> second = &NewWith<Lasting>("second")->Owner();
    // The later copy is removed during these frames together with its whole object, and the start
    // count of 1 shows that its OnStart did not run.
    RunFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lasting::GetInstance(), first.Get());
    EXPECT_EQ(Lasting::starts, 1);
}

TEST_F(Singletons, ASceneServiceRemovesOnlyItsCopyAndIsMadeAfreshInTheNextScene) {
    const Ref passing = &Passing::GetInstance();
    EXPECT_EQ(passing->Name(), "_Passing");
    const Ref<Passing> copy = NewWith<Passing>("other");
    RunFrames();
    EXPECT_FALSE(copy);
    // Only the extra component was removed; the object that carried it stays, unlike with a
    // persistent copy.
    EXPECT_TRUE(SceneObject::Find("other"));
    ChangeScene();
    EXPECT_FALSE(passing);
    EXPECT_EQ(Passing::GetInstance().Name(), "_Passing");
}

using SceneObjectLookUp = SceneChangeTest;

TEST_F(SceneObjectLookUp, TheRegistryFindsInactiveObjectsOnceTheyAreListed) {
    SceneObjectPool& pool = SceneObjectPool::GetInstance();
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    panel->SetActive(false);
    // An inactive object is not found until it has been listed, and a failed search lists nothing.
    EXPECT_FALSE(pool.Find("panel"));
    EXPECT_FALSE(pool.FindComponent<Distance>("panel"));
    EXPECT_TRUE(pool.sceneObjects.empty());

    panel->SetActive(true);
    // This successful search enters the panel in the registry, so it can still be found after it
    // is switched off.
    EXPECT_EQ(pool.Find("panel"), panel);
    panel->SetActive(false);
    const Ref<SceneObject> namesake = SceneObject::Create("panel");
    // The listed panel wins over its active namesake. It had no Distance, so the search also adds
    // one.
    EXPECT_EQ(&pool.FindComponent<Distance>("panel")->Owner(), panel.Get());
    panel->Destroy();
    EXPECT_EQ(pool.Find("panel"), namesake);
}

struct Dial : Component {
    int level = 0;
    void Describe(Fields& fields) override { fields("level", level); }
    // The comparison adds 1 for a message called OnMatch and 0 for others.
    void OnMessage(const NamedMessage& message) override { level += message.name == "OnMatch"; }
};

TEST_F(SceneObjectLookUp, OnlyThePropertySetterReachesInactiveChildrenAndAWrongNameIsAFault) {
    const Ref<SceneObject> root = Place(R"({"name": "root", "children": [{"name": "off", "active": false}]})");
    const Ref<Dial> hidden = ComponentHelper::GetChildOrNew<Dial>(root, "off");
    ComponentHelper::SetFieldInChildren<Dial>(root, "level", 1);
    // The field setter passed over the inactive child; the property setter below reaches it.
    EXPECT_EQ(hidden->level, 0);
    ComponentHelper::SetPropertyInChildren<Dial>(root, "level", 2);
    EXPECT_EQ(hidden->level, 2);
    ComponentHelper::SetPropertyInChildren<Dial>(root, "volume", 3);
    EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST_F(SceneObjectLookUp, ADistanceRuleSendsItsMessageInEveryFrameWhileItHolds) {
    const Ref<SceneObject> watcher = Place(R"({"name": "watcher", "children": [{"name": "far", "position": [0, 1.5]}],
        "components": {"Distance": {"distanceListeners": [
            {"listener": ".", "target": "far", "DstDistance": 2, "distanceType": "LESS_THAN"}]}}})");
    const Ref<Dial> heard = watcher->AddComponent<Dial>();
    RunFrames(3);
    // At 1.5 the target is nearer than 2, which gives one message in each of three frames. At 2.5
    // the rule no longer holds, so the level stays 3.
    watcher->FindChild("far")->SetPosition({0, 2.5f, 0});
    RunFrames(3);
    EXPECT_EQ(heard->level, 3);
}

} // namespace
} // namespace Zembra
