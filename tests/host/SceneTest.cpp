/*
 * Runs scenes and templates written as JSON text through the engine and checks the order of
 * component callbacks and how references, poses and errors come out. Probe appends each step to
 * the shared list steps; a test drives frames or seconds and then takes the list, which empties
 * it, so each check covers what happened since the one before. Mistakes in a template are gathered
 * as faults and read through TakeFaults, while a scene that cannot be loaded ends the run with a
 * refusal.
 */
#include "host/core/Refusal.h"
#include "host/scene/SceneLoader.h"
#include "host/scene/Template.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

std::vector<std::string> steps;

std::vector<std::string> TakeSteps() {
    return std::exchange(steps, {});
}

/// Writes down the steps it gets.
struct Probe : Component {
    // Angry is 7, not 1, so a field set from a name's position in the list would differ from one
    // set from its value.
    enum class Mood { Calm, Angry = 7 };

    Ref<SceneObject> target;
    Ref<Probe> partner;
    Mood mood = Mood::Calm;
    std::string text;
    bool service = false;

    void Describe(Fields& fields) override {
        fields("target", target)("partner", partner)("mood", mood)("text", text)("service", service);
    }
    // Reads a field that Describe fills, so the scene's values must be in place before the order
    // of creation is settled.
    bool IsCreatedFirst() const override { return service; }

    void Note(const std::string& step) const { steps.push_back(Name() + " " + step); }
    void OnCreate() override {
        Note("create");
        if (service) Owner().KeepAcrossScenes();
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The part up to the first co_await runs within StartRoutine, which is why "first" can come
    // before "start". NextFrame waits for a frame, while Wait counts scaled time.
    Routine Count() {
        Note("first");
        co_await NextFrame();
        Note("next frame");
        co_await Wait(1);
        Note("a second later");
    }
};

const Registered<Probe> registered;

class SceneTest : public EngineTest {
    void SetUp() override { steps.clear(); }
};

TEST_F(SceneTest, ServicesAreCreatedFirstAndAloneSurviveALoad) {
    // The service comes last in the text yet must be created first. The object named hidden is
    // inactive and leaves no steps, not even when its scene goes.
    WriteContent("Scenes/One.json", R"({"objects": [
        {"name": "a", "components": {"Probe": {}}, "children": [{"name": "hidden", "active": false, "components": {"Probe": {}}}]},
        {"name": "service", "components": {"Probe": {"service": true}}}]})");
    WriteContent("Scenes/Two.json", R"({"objects": [{"name": "b", "components": {"Probe": {}}}]})");
    SceneLoader::LoadNow("One");
    RunFrames();
    EXPECT_THAT(TakeSteps(), ElementsAre("service create", "a create", "service start", "a start"));

    const Ref<SceneObject> old = SceneObject::Find("a");
    const auto load = SceneLoader::Load("Two");
    // While a load is under way, a second request gets that same load back and its own scene is
    // dropped: Two arrives, not One.
    EXPECT_EQ(SceneLoader::Load("One"), load);
    RunFrames();
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "a destroy", "b create", "b start"));
    EXPECT_THROW(old->Name(), std::logic_error);
    EXPECT_TRUE(SceneObject::Find("service"));
}

TEST_F(SceneTest, AMissingOrUnreadableSceneEndsTheRunByNameAndTheOldOneStaysUntilThen) {
    WriteContent("Scenes/Broken.json", "{\"objects\": [");
    for (const char* scene : {"Broken", "Missing"}) {
        // A refusal asks the engine to quit, so each scene gets a fresh start, and old has to be
        // made after it.
        Restart();
        const Ref<SceneObject> old = SceneObject::Create("old");
        SceneLoader::Load(scene);
        RunFrames(3);
        EXPECT_THAT(Refusal::Reason(), Optional(HasSubstr(std::string("Scenes/") + scene + ".json")));
        EXPECT_TRUE(engine->IsQuitRequested());
        EXPECT_TRUE(old);
        EXPECT_FALSE(SceneLoader::IsLoading());
    }
}

TEST_F(SceneTest, AnInactiveObjectIsFoundByPathOnlyAndIsCreatedWhenActivated) {
    const auto root = Place(R"({"name": "root", "active": false, "children": [
        {"name": "on", "components": {"Probe": {}}}, {"name": "off", "active": false, "components": {"Probe": {}}}]})");
    EXPECT_FALSE(SceneObject::Find("on"));
    EXPECT_TRUE(root->FindChild("off"));
    EXPECT_THAT(TakeSteps(), IsEmpty());

    // Activating root creates "on", but "off" keeps its own inactive flag until the recursive call
    // sets it. "on" is not created a second time.
    root->SetActive(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("on create"));
    root->SetActiveRecursively(true);
    EXPECT_THAT(TakeSteps(), ElementsAre("off create"));
    EXPECT_TRUE(SceneObject::Find("root/off"));
}

TEST_F(SceneTest, ADestroyedObjectLastsToTheFramesEndButNeverStarts) {
    const auto object = SceneObject::Create("a");
    const auto probe = object->AddComponent<Probe>();
    // Bound to the probe, so calling it once the probe is gone does nothing and "called" stays out
    // of the list.
    const Callback<> later{probe.Get(), [] { steps.emplace_back("called"); }};
    object->Destroy();
    EXPECT_TRUE(probe);
    EXPECT_FALSE(SceneObject::Find("a"));
    RunFrames();
    later();
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a disable", "a destroy"));
}

TEST_F(SceneTest, ARoutineCountsFramesDuringAPauseButNotSecondsAndEndsWithItsComponent) {
    const auto probe = SceneObject::Create("a")->AddComponent<Probe>();
    Time::SetScale(0);
    probe->StartRoutine(probe->Count());
    RunFor(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a first", "a start", "a next frame"));

    // At half speed 1.9 s adds 0.95 s of game time, just short of Wait(1); 0.2 s more makes 1.05
    // s.
    Time::SetScale(0.5f);
    RunFor(1.9f);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(TakeSteps(), ElementsAre("a a second later"));

    probe->StartRoutine(probe->Count());
    // The 3 s that follow are 1.5 s of game time, enough for the whole routine had it outlived its
    // component.
    probe->Destroy();
    RunFor(3);
    EXPECT_THAT(TakeSteps(), ElementsAre("a first", "a disable", "a destroy"));
}

TEST_F(SceneTest, TemplatesTakeParametersAndOverridesAndReferencesStayInsideEachCopy) {
    WriteContent("Prefabs/Row.json", R"({"parameters": {"n": 0}, "components": {"Probe": {"partner": "cell"}},
        "children": [{"name": "cell", "components": {"Probe": {"text": "row ${n}", "target": ".."}}}]})");
    const auto list = Place(R"({"name": "list", "children": [
        {"template": "Row"},
        {"name": "second", "template": "Prefabs/Row", "with": {"n": 2},
         "overrides": {"cell": {"components": {"Probe": {"mood": "Angry"}}}}}]})");

    const auto copy = list->FindChild("second")->Clone();
    EXPECT_EQ(copy->Name(), "second(Clone)");
    // The cell is reached through partner and must point back at its own row. A clone that kept
    // the original's references would lead to "second" instead and fail.
    for (const Ref<SceneObject>& row : {list->FindChild("second"), copy}) {
        const Ref<Probe> cell = row->GetComponent<Probe>()->partner;
        EXPECT_EQ(cell->target, row);
        EXPECT_EQ(cell->text, "row 2");
        EXPECT_EQ(cell->mood, Probe::Mood::Angry);
    }
    EXPECT_EQ(Instantiate("Row")->GetComponent<Probe>()->partner->text, "row 0");
}

TEST_F(SceneTest, ALayoutErrorNamesTheFileTheObjectAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Nonesuch": {}})", "Nonesuch"},
        {R"("components": {"Probe": {"colour": 1}})", "colour"},
        {R"("components": {"Probe": {"mood": "Sad"}})", "mood"},
        {R"("components": {"Probe": {"target": "nobody"}})", "target"},
        {R"("position": "left")", "position"},
        {R"("positon": [0, 0])", "positon"},
        {R"("template": "Gone")", "Gone"},
        {R"("template": "Bad")", "contains itself"},
    };
    for (const auto& [mistake, named] : cases) {
        WriteContent("Prefabs/Bad.json", std::string(R"({"children": [{"name": "culprit", )") + mistake + "}]}");
        // Bad.json is rewritten for each case; without this, the template loaded for the case
        // before could be used again.
        Resources::UnloadUnused();
        Instantiate("Bad");
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr("culprit"), HasSubstr(named))));
    }
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveANewParent) {
    const auto parent = Place(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    // The offset (0, 0, 1) doubles to (0, 0, 2), the quarter turn about y carries it to (2, 0, 0),
    // and the parent's position makes it (3, 0, 0). Forward dips by 30 degrees, so y is -0.5 and
    // the remaining sqrt(0.75) points along x.
    const auto child = Place(R"({"position": [0, 0, 1], "rotation": [30, 0, 0]})", parent);
    EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), Vec3(std::sqrt(0.75f), -0.5f, 0)), 1e-5f);

    child->SetParent(nullptr);
    // Its own position gives no direction to look in, so the rotation must stay as it was.
    child->LookAt(child->Position());
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child->LocalEuler(), Vec3(30, 90, 0)), 1e-3f);
}

TEST_F(SceneTest, AFailingListenerIsAFaultAndTheNextStillHears) {
    const auto probe = SceneObject::Create("a")->AddComponent<Probe>();
    Signal<const std::string&> signal;
    // Using an empty Ref throws, once for each of the two signals, hence two faults. The second
    // listener is removed by an equal pair of object and method, built anew.
    signal.Add([](const std::string&) { Ref<Probe>()->Note("never"); });
    signal.Add({probe.Get(), &Probe::Note});
    signal("heard");
    signal.Remove({probe.Get(), &Probe::Note});
    signal("unheard");
    EXPECT_THAT(TakeSteps(), ElementsAre("a create", "a heard"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Probe"), HasSubstr("Probe")));
}

} // namespace
} // namespace Zembra
