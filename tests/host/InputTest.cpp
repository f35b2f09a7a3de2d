/*
 * Feeds finger and key events into the host's input and checks what widgets, gesture recognizers,
 * overlays and text entries make of them. Listeners append words to one shared list, which a test
 * reads and empties through NextFrameHears after running a frame, so the order of the words is the
 * order of delivery. Coordinates have their origin at the bottom left, with y pointing up.
 */
#include "host/input/Gestures.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/HitArea.h"
#include "host/ui/Interface.h"
#include "host/ui/Overlays.h"
#include "host/ui/ScrollPanel.h"
#include "host/ui/TextEntry.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace Zembra {
namespace {

using enum FingerEvent::Phase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Centre of the 800 by 480 screen, where a root placed without a position lies.
constexpr Vec2 middle{400, 240};

class InputTest : public EngineTest {
protected:
    /// Places a layout and has its hit areas report to `heard`.
    Ref<SceneObject> PlaceHeard(std::string_view layout) {
        const Ref<SceneObject> root = Place(layout);
        // The root is searched as well, which PlaceButton relies on since its button is the root.
        for (const Ref<HitArea>& area : root->GetComponentsInChildren<HitArea>()) {
            area->pressed.Add([this](bool down) { heard.emplace_back(down ? "down" : "up"); });
            area->clicked.Add([this, area] { heard.push_back(area->Name()); });
        }
        RunFrames();
        return root;
    }

    void PlaceButton() { PlaceHeard(R"({"name": "ok", "components": {"Button": {"size": [100, 50]}}})"); }

    void AddRecognizers() {
        const Ref<SceneObject> object = SceneObject::Create("ears");
        object->AddComponent<TapRecognizer>()->tapped.Add(
            [this](const Gesture& tap) { heard.emplace_back(tap.onWidget ? "tap on widget" : "tap"); });
        object->AddComponent<SwipeRecognizer>()->swiped.Add(
            [this](const SwipeGesture& swipe) { heard.push_back(EnumName(swipe.direction)); });
    }

    std::vector<std::string> NextFrameHears() {
        RunFrames();
        // Hands over everything heard since the last call, earlier frames included, and leaves the
        // list empty.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(InputTest, AWholeGestureWithinOneFrameIsToldByItsOwnTimes) {
    struct Case {
        Vec2 stroke;
        double seconds;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{5, -8}, 0.1, {"tap"}},         {{0, 0}, 2, {"tap"}},     {{80, 20}, 0.1, {"Right"}},
        {{60, 50}, 0.1, {"UpRight"}},    {{-10, 30}, 0.1, {"Up"}}, {{-80, -1}, 0.1, {"Left"}},
        {{50, -60}, 0.1, {"DownRight"}}, {{40, 0}, 3, {}},
    };
    AddRecognizers();
    for (const Case& each : cases) {
        // Both ends go in before a single frame, so the duration has to come from the times in the
        // events: 40 units to the right in 3 seconds is neither tap nor swipe, while lying still
        // for 2 seconds is still a tap.
        FeedStroke(middle, middle + each.stroke, each.seconds);
        EXPECT_EQ(NextFrameHears(), each.expected) << each.stroke.x << ", " << each.stroke.y;
    }
}

TEST_F(InputTest, ARecognizerAddedMidTouchHearsOnlyLaterFingers) {
    PlaceButton();
    FeedFinger(Down, {10, 10});
    RunFrames();
    AddRecognizers();
    // The recognizers never saw the first finger go down, so its release is no tap. The second
    // finger taps, and the recognizer hears of it before the button reports its up and click.
    FeedFinger(Down, middle, 0, 1);
    FeedFinger(Up, {10, 10});
    FeedFinger(Up, middle, 0, 1);
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "tap on widget", "up", "ok"));
}

TEST_F(InputTest, APressIsCapturedAndClicksOnlyWhenReleasedOnItsArea) {
    PlaceButton();
    FeedStroke(middle, middle + Vec2(30, 0));
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up", "ok"));
    FeedStroke(middle, {10, 10});
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up"));
    FeedStroke({10, 10}, middle);
    EXPECT_THAT(NextFrameHears(), IsEmpty());

    FeedFinger(Down, middle);
    RunFrames();
    // Switching the button off while it is held ends the press with an up but without a click.
    SceneObject::Find("ok")->SetActive(false);
    FeedFinger(Up, middle);
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up"));
}

TEST_F(InputTest, TheTopmostAreaThatCanBeSeenTakesThePress) {
    const Ref<SceneObject> root = PlaceHeard(R"({"name": "ui", "children": [
        {"name": "raised", "components": {"Panel": {"depth": 1, "size": [40, 40]}, "HitArea": {}}},
        {"name": "first", "components": {"Widget": {"size": [100, 100]}, "HitArea": {}}},
        {"name": "second", "components": {"HitArea": {"size": [100, 100]}}},
        {"components": {"Panel": {"clip": true, "size": [10, 10]}}, "position": [0, 100], "children": [
            {"name": "clipped", "components": {"HitArea": {"size": [400, 400]}}}]}]})");
    EXPECT_EQ(Interface::HitAt(middle)->Name(), "raised");
    root->FindChild("raised")->GetComponent<Panel>()->alpha = 0;
    EXPECT_EQ(Interface::HitAt(middle)->Name(), "second");
    root->FindChild("second")->GetComponent<HitArea>()->SetEnabled(false);
    EXPECT_EQ(Interface::HitAt(middle)->Name(), "first");
    // The clipping panel sits 100 above the middle and is 10 high, so it shows 335 to 345: a point
    // at 340 hits its large child, one at 350 does not.
    EXPECT_EQ(Interface::HitAt({400, 340})->Name(), "clipped");
    EXPECT_FALSE(Interface::HitAt({400, 350}));
}

TEST_F(InputTest, ASceneLoadDeliversNoClicks) {
    WriteContent("Scenes/Next.json", R"({"objects": []})");
    PlaceButton();
    FeedFinger(Down, middle);
    RunFrames();
    // The held button still gets its up, but the release and the tap fed after the load cause no
    // click.
    SceneLoader::Load("Next");
    FeedFinger(Up, middle);
    FeedTap(middle);
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up"));
}

TEST_F(InputTest, ADragOnARowScrollsItsListWithinBoundsAndIsNoClick) {
    const Ref<SceneObject> list = PlaceHeard(R"({"components": {"ScrollPanel": {"size": [100, 100]}}, "children": [
        {"components": {"Table": {"maxPerLine": 1}}, "children": [
            {"name": "a", "components": {"Button": {"size": [100, 80]}}},
            {"name": "b", "components": {"Button": {"size": [100, 80]}}}]}]})");
    FeedTap(middle);
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up", "a"));

    FeedStroke(middle, middle + Vec2(0, 30));
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up"));
    RunFor(2);
    // Two rows of 80 in a view of 100 leave 60 to scroll. The list carries on after the 30 unit
    // drag and stops at that bound, which brings row b under the middle.
    EXPECT_NEAR(list->GetComponent<ScrollPanel>()->Scrolled(), 60, 0.1);
    EXPECT_EQ(Interface::HitAt(middle)->Name(), "b");
}

TEST_F(InputTest, ACardReleasesHeldButtonsAndTakesAllInputUntilItCloses) {
    PlaceButton();
    FeedFinger(Down, middle);
    RunFrames();
    // With game time stopped the card still closes after its 1 second, so it must count real time.
    Time::SetScale(0);
    Overlays::ShowCard("Break", "", 1, [this] { heard.emplace_back("closed"); });
    FeedTap(middle);
    Input::Feed({KeyEvent::Kind::Down, "Escape"});
    EXPECT_THAT(NextFrameHears(), ElementsAre("down", "up"));
    EXPECT_FALSE(Input::KeyWentDown(Input::backKey));
    EXPECT_THAT(Interface::Look().buttons, IsEmpty());

    RunFor(1);
    FeedTap(middle);
    Input::Feed({KeyEvent::Kind::Down, "escape"});
    EXPECT_THAT(NextFrameHears(), ElementsAre("closed", "down", "up", "ok"));
    EXPECT_TRUE(Input::KeyWentDown(Input::backKey));
}

TEST_F(InputTest, ATextEntryEditsWholeCharactersAndTheBackKeyUndoesIt) {
    const auto entry = TextEntry::Open("Zoë", 4);
    Input::Feed({KeyEvent::Kind::Down, "Backspace"});
    // Backspace took the whole two-byte ë, leaving Zo; the line break is dropped, é and ñ fill the
    // limit of 4 characters, and x no longer fits.
    Input::Feed({KeyEvent::Kind::Text, "\néñx"});
    RunFrames();
    EXPECT_EQ(entry->Text(), "Zoéñ");

    Input::Feed({KeyEvent::Kind::Down, "Escape"});
    RunFrames();
    EXPECT_EQ(entry->Text(), "Zoë");
    EXPECT_FALSE(entry->IsOpen());
    EXPECT_FALSE(Input::KeyWentDown(Input::backKey));
}

} // namespace
} // namespace Zembra
