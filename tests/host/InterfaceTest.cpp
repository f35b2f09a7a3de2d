/*
 * Checks the host's UI from layout to pixels: anchors, grids, text fitting, sprites, tweens,
 * notices and the final picture. Typically a test places a JSON layout, runs at least one frame so
 * that positions settle, and then reads object positions, what Interface reports as visible, or a
 * captured image. Object positions are measured from the middle of the screen, hit points and
 * pixels from its lower left corner.
 */
#include "host/ui/Interface.h"
#include "host/core/Notices.h"
#include "host/core/Screen.h"
#include "host/render/Renderer.h"
#include "host/ui/Anchor.h"
#include "host/ui/HitArea.h"
#include "host/ui/Label.h"
#include "host/ui/Overlays.h"
#include "host/ui/Sprite.h"
#include "host/ui/Tweener.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel black{0, 0, 0, 255};

class InterfaceTest : public EngineTest {
protected:
    /// The atlas "Test" holds "framed": green, in a red border of two units.
    InterfaceTest() {
        Image framed(8, 8, red);
        // The 4 by 4 centre pasted at 2, 2 leaves red edges 2 pixels wide, matching the borders
        // given below, so slicing can stretch the green without thickening the red.
        framed.Paste(Image(4, 4, green), 2, 2);
        WriteContent("Test/framed.png", framed.EncodePng());
        WriteContent("Test/atlas.json", R"({"density": 1, "borders": {"framed": [2, 2, 2, 2]}})");
    }

    static void ExpectAt(std::string_view name, Vec2 position) {
        const Vec2 actual = SceneObject::Find(name)->Position();
        EXPECT_LT(glm::distance(actual, position), 0.01f) << name << " is at " << actual.x << ", " << actual.y;
    }
};

TEST_F(InterfaceTest, AnchorsAndStretchesFollowTheScreenAndAParkedPanelWithinOneFrame) {
    const Ref<SceneObject> screen = Place(R"({"components": {"Panel": {}, "Anchor": {"relativeOffset": [0.5, 0.5]}},
      "children": [
        {"name": "mark", "components": {"Anchor": {"container": "bar", "side": "Left"}}},
        {"name": "bar", "components": {"Plate": {"pivot": "TopRight"}, "Button": {},
            "Anchor": {"side": "TopRight", "offset": [-10, -20]}, "Stretch": {"relativeSize": [0.5, 0.1], "margin": [5, 0]}}}]})");
    Screen::Resize(1600, 1200);
    RunFrames();
    // 1600 by 1200 pixels are 800 by 600 units here. The bar's corner lies 10 and 20 in from (400,
    // 300); it is 0.5 * 800 - 2 * 5 = 390 wide and 60 high, which puts the middle of its left
    // side, the mark, at (0, 250). The mark comes first in the layout yet follows the bar within
    // the same frame.
    ExpectAt("bar", {390, 280});
    ExpectAt("mark", {0, 250});

    screen->GetComponent<Anchor>()->relativeOffset = {-1, -1};
    RunFrames();
    // The offset changed by -1.5 screens, so the mark moved by -1200 and -900; the bar's button
    // went with it and is no longer listed.
    ExpectAt("mark", {-1200, -650});
    EXPECT_THAT(Interface::Look().buttons, IsEmpty());

    const Ref<SceneObject> bar = SceneObject::Find("bar");
    bar->SetParent(nullptr);
    screen->Destroy();
    RunFrames(2);
    // Without the panel the bar anchors to the screen itself and is back at its corner.
    ExpectAt("bar", {390, 280});
    EXPECT_EQ(Interface::HitAt({700, 550})->Name(), "bar");
}

TEST_F(InterfaceTest, AGridLeavesNoCellForAnInactiveChild) {
    Place(R"({"components": {"Grid": {"cellSize": [100, 40], "maxPerLine": 2, "pivot": "Center"}},
              "children": [{"name": "a"}, {"active": false}, {"name": "b"}, {"name": "c"}]})");
    RunFrames();
    ExpectAt("a", {-50, 20});
    ExpectAt("b", {50, 20});
    ExpectAt("c", {-50, -20});
}

TEST_F(InterfaceTest, ATextWrapsAtBlanksAndShrinksOnlyWhenItMust) {
    const TextLayout line({"knock down"});
    const TextLayout wrapped({.text = "knock down", .box = {line.size.x - 1, 0}});
    // One unit too narrow for a single line, the text keeps its size of 20 and breaks into two
    // lines of 22.
    EXPECT_EQ(wrapped.fontSize, 20);
    EXPECT_FLOAT_EQ(wrapped.size.y, 44);

    const TextLayout shrunk({.text = "knock down", .box = {line.size.x / 2, 20}, .wrap = false});
    EXPECT_NEAR(shrunk.fontSize, 9.8, 0.21);

    const TextLayout foreign({.text = "é，š\xff", .font = Resources::Require<Font>("Fonts/title"), .upperCase = true});
    std::u32string drawn;
    for (const TextLayout::Glyph& glyph : foreign.glyphs) drawn += glyph.character;
    // The fullwidth comma is drawn as a plain one, and the byte that is no UTF-8 as U+FFFD.
    EXPECT_EQ(drawn, U"É,Š\uFFFD");
}

TEST_F(InterfaceTest, AMissingSpriteIsAFaultThatNamesIt) {
    Place(R"({"components": {"Sprite": {"sprite": "Test.absent"}}})");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Test.absent")));

    const Ref<Sprite> sprite =
        Place(R"({"components": {"Sprite": {"sprite": "Test.framed"}}})")->GetComponent<Sprite>();
    sprite->SetSpriteName("gone");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Test.gone")));
    EXPECT_THAT(Interface::Look().sprites, IsEmpty());
}

TEST_F(InterfaceTest, ATweenerRunsInRealTimeEndsOnceAndStartsAgainWhenEnabled) {
    const Ref<SceneObject> object = Place(R"({"components": {"Plate": {}, "AlphaTweener": {"from": 0, "to": 1}}})");
    const Ref<Tweener> tweener = object->GetComponent<Tweener>();
    const float& alpha = object->GetComponent<Plate>()->color.a;
    int ends = 0;
    tweener->finished.Add([&] { ++ends; });
    Time::SetScale(0);
    RunFor(0.5f);
    EXPECT_NEAR(alpha, 0.5, 0.02);
    RunFor(2);
    EXPECT_EQ(ends, 1);

    tweener->style = Tweener::Style::PingPong;
    tweener->SetEnabled(true);
    // Up for 1 second and back for 0.75 leaves 0.25. The ping-pong reports no end, so the count
    // stays at 1 until Once with a zero duration finishes in the next frame.
    RunFor(1.75f);
    EXPECT_NEAR(alpha, 0.25, 0.02);

    tweener->style = Tweener::Style::Once;
    tweener->duration = 0;
    RunFrames();
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(InterfaceTest, NoticesAreShownOneAfterTheOtherAndAgainWhenTheyAreToldAgain) {
    // The repeated text is not queued while its twin is waiting, nor is the one told while it is
    // shown. That leaves three notices on record at the end: first, second and the late first.
    for (const char* text : {"first", "second", "first"}) Notices::Tell(text);
    RunFor(5);
    EXPECT_THAT(Overlays::Texts(), ElementsAre("first"));
    Notices::Tell("first"); // While it is shown.
    RunFor(5);
    EXPECT_THAT(Overlays::Texts(), ElementsAre("second"));
    RunFor(10);
    EXPECT_THAT(Overlays::Texts(), IsEmpty());

    Notices::Tell("first");
    RunFrames();
    EXPECT_THAT(Overlays::Texts(), ElementsAre("first"));
    EXPECT_EQ(Notices::All().size(), 3U);
}

TEST_F(InterfaceTest, SlicedFilledAndClippedSpritesAndTextAreDrawnInOneCall) {
    Place(R"({"components": {"Camera": {"orthographic": true, "layers": ["UI"]}}, "position": [50, 0, 0], "children": [
        {"components": {"Sprite": {"sprite": "Test.framed", "size": [200, 40], "fillAmount": 0.75}}},
        {"position": [0, 100], "components": {"Label": {"text": "Round 1", "effect": "Outline"}}},
        {"position": [0, -100], "components": {"Panel": {"clip": true, "size": [60, 60]}}, "children": [
            {"components": {"Sprite": {"sprite": "Test.framed", "size": [200, 200], "fillAmount": 0.75,
                                       "fillDirection": "Clockwise"}}}]}]})");
    RunFrames();
    const Image picture = Renderer::Capture();
    // The upper sprite spans x 300 to 500 and is filled up to 450, so 440 is green and 460 empty.
    // The lower one is filled three quarters clockwise from the top, leaving its upper left at
    // (380, 160) black, and (440, 140) lies outside the clip, which ends at 430.
    const std::vector<std::pair<glm::ivec2, Pixel>> expected{
        {{300, 240}, red},   {{400, 259}, red},   {{440, 240}, green}, {{460, 240}, black},
        {{420, 160}, green}, {{380, 120}, green}, {{380, 160}, black}, {{440, 140}, black},
    };
    for (const auto& [at, pixel] : expected) {
        const Pixel actual = picture.At(at.x, at.y);
        EXPECT_NEAR(actual.r, pixel.r, 40) << at.x << ", " << at.y;
        EXPECT_NEAR(actual.g, pixel.g, 40) << at.x << ", " << at.y;
    }
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
}

} // namespace
} // namespace Zembra
