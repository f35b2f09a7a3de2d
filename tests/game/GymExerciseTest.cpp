/*
 * Drives gym exercises through the engine's event bus and checks the results they post. Start
 * builds an exercise from a JSON layout and sets it going, the tests let time run and post
 * reactions, and the listener that the fixture registers gathers the outcomes in results and
 * points. Nothing clears these two within a test, so a check covers all that has come since the
 * start.
 */
#include "framework/Events/EventManager.h"
#include "game/Gym/FallingBags.h"
#include "game/Gym/GymSquat.h"
#include "game/Gym/QueuedBags.h"
#include "host/time/Time.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using ::testing::ElementsAre;
using enum GymExercise::ReactionResult::State;

class GymExerciseTest : public EngineTest {
protected:
    GymExerciseTest() {
        Bus().Register<GymExercise::ReactionResult>({&Bus(), [this](const GymExercise::ReactionResult& result) {
                                                         results.push_back(result.state);
                                                         points += result.upgrade;
                                                     }});
    }

    static EventManager& Bus() { return EventManager::GetInstance(); }

    template <class Exercise>
    Ref<Exercise> Start(std::string_view layout) {
        const Ref<Exercise> exercise = Place(layout)->GetComponent<Exercise>();
        exercise->Enable(true);
        exercise->StartExercise();
        return exercise;
    }

    std::vector<GymExercise::ReactionResult::State> results;
    float points = 0;
};

TEST_F(GymExerciseTest, MarkersComeAndFallEverFaster) {
    Place(R"({"template": "UI/Gym/Lanes"})");
    const auto bag = Start<GymNewSandbag>(R"({"components": {"GymNewSandbag": {"panel": "/exercisepanel"}}})");
    const auto& items = bag->Items();
    EXPECT_NEAR(items[0].endTime, 2.246f, 0.001f);
    // The allowance here and on the next spacing is a tenth of the value, so this start may fall
    // between 1.98 and 2.42.
    EXPECT_NEAR(items[1].startTime, 2.2f, 0.22f);
    EXPECT_NEAR(items[15].startTime - items[14].startTime, 1, 0.1f);
    EXPECT_NEAR(items[15].endTime - items[15].startTime, 1.6f, 0.001f);
    EXPECT_LE(items[items.size() - 2].startTime, 30);
    EXPECT_GT(items.back().startTime, 30);

    // At 12.4 seconds 17.6 of the 30 remain, which the clock shows rounded up as 00:18. The 20
    // seconds of pause must not count, while 20 more after it pass the end, so the reaction posted
    // then adds nothing to the single TimeUp.
    RunFor(12.4f);
    bag->PauseExercise();
    RunFor(20);
    EXPECT_EQ(bag->CurrentTime(), "00:18");
    bag->ContinueExercise();
    RunFor(20);
    Bus().Post<GymExercise::PlayerReaction>({});
    EXPECT_THAT(results, ElementsAre(TimeUp));
}

TEST_F(GymExerciseTest, AFullSquatBarScoresOnceEvenWhenTheGamePausesOnIt) {
    Place(R"({"name": "boxer", "template": "Boxer/Rigged"})");
    const auto squat = Start<GymSquat>(R"({"components": {"Sprite": {}, "Anchor": {}, "QuickTap": {},
        "GymSquat": {"targetProgressUI": ".", "squatProgress": ".", "quickTap": ".", "boxer": "/boxer"}}})");
    const auto fill = [&] { squat->quickTap->currentScore = squat->quickTap->targetScore = 100; };
    // Time all but stands still here, yet a bar filled once must give one result over 30 frames.
    Time::SetScale(0.0003f);
    fill();
    RunFrames(30);
    EXPECT_THAT(results, ElementsAre(Perfect));

    Time::SetScale(1);
    RunFrames(5);
    fill();
    RunFrames(5);
    EXPECT_EQ(points, 4);
}

TEST_F(GymExerciseTest, TheQueuedHeavyBagSettlesEachMarkerWithOnePunch) {
    const auto bag = Start<GymSandbag>(R"({
        "components": {"GymSandbag": {"reflexItemBg": "bg", "reflexItem": "jab", "reflexItemLeft": "hook",
                                      "reflexItemRight": "hook", "reflexItemUp": "jab"}},
        "children": [{"name": "bg", "components": {"Anchor": {}},
                      "children": [{"name": "frame01", "components": {"Sprite": {}}}]},
                     {"name": "jab", "components": {"Anchor": {}}}, {"name": "hook", "components": {"Anchor": {}}}]})");
    const auto punchAfter = [&](float seconds, int wrongBy) {
        RunFor(seconds);
        const int asked = static_cast<int>(bag->currentItem->reaction);
        // The remainder wraps a wrong answer back into 0 to 5: if 5 was asked, wrongBy 1 sends 0.
        Bus().Post<GymExercise::PlayerReaction>({{}, static_cast<GymExercise::SandbagReaction>((asked + wrongBy) % 6)});
    };
    punchAfter(1.9f, 0);
    punchAfter(1.6f, 0);
    punchAfter(1.4f, 0);
    punchAfter(1.9f, 1);
    punchAfter(2 + 1.95f, 0);
    EXPECT_THAT(results, ElementsAre(Perfect, Good, NotGood, Miss, Perfect));
    EXPECT_EQ(points, 1.25f);
    // Comparing two truth values with != demands that exactly one of the two markers is found.
    EXPECT_NE(SceneObject::Find("jab") == nullptr, SceneObject::Find("hook") == nullptr);
}

} // namespace
} // namespace Zembra::Korvan
