/*
 * Drives the game's widgets inside a running test engine: a typical test places a JSON layout,
 * feeds a touch or calls a command, runs frames and then reads the resulting components. Layout,
 * animation and input take effect during frames, so checks on them follow RunFrames or RunFor. The
 * numbers assume a screen of 800 by 480 units unless a test resizes it.
 */
#include "framework/UI/UIActionHandler.h"
#include "game/UI/Widgets/RelativeGrids.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UICommand/UIEffect.h"
#include "game/UI/Widgets/UIKorvanToggle.h"
#include "game/UI/Widgets/UIRes.h"
#include "game/UI/Widgets/UIStretcher.h"
#include "host/core/Screen.h"
#include "host/scene/Template.h"
#include "host/ui/Anchor.h"
#include "host/ui/Sprite.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace Zembra::Korvan {
namespace {

using ::testing::ElementsAre;

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, OneEffectOnTwoPanelsReportsEachEndToItsOwnCallback) {
    Instantiate("UI/UIEffect");
    const Ref<AbsUICommand> fade = UIEffect::GetInstance().Find("fadeIn");
    std::vector<std::string> reports;
    const auto run = [&](const Ref<SceneObject>& panel) {
        fade->Execute(panel,
                      [&reports, panel](UICommandState state) { reports.push_back(panel->Name() + EnumName(state)); });
    };
    const Ref<SceneObject> first = SceneObject::Create("a");
    run(first);
    RunFor(0.1f);
    // The second run starts 0.1 s after the first on the same command object, so both are under
    // way together; a callback kept on the shared command instead of per run would be overwritten
    // here.
    run(SceneObject::Create("b"));
    RunFor(1);
    EXPECT_THAT(reports, ElementsAre("aOnStart", "bOnStart", "aOnFinished", "bOnFinished"));
    EXPECT_EQ(first->GetComponent<Panel>()->alpha, 1);

    reports.clear();
    // A null callback is accepted, and the empty list shows that the callback of the earlier fade
    // on this panel is not called again.
    UIEffect::GetInstance().Find("fadeOut")->Execute(first, nullptr);
    RunFor(1);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(WidgetsTest, AClickReachesTheScreenHandlersAndThenItsOwnListeners) {
    const Ref<UIClick> click =
        Place(R"({"components": {"Plate": {"size": [80, 40]}, "UIClick": {"actionValue": "handler"}}})")
            ->GetComponent<UIClick>();
    std::vector<std::string> heard;
    UIActionHandler::GetInstance().Subscribe(*click, [&](UIAction, const std::string& value, const auto&) {
        heard.push_back(value);
        return true;
    });
    // Stored as std::string because the any_cast below needs that exact type; a bare literal would
    // be held as const char* and make the cast throw.
    click->obj = std::string("row");
    click->onClick.Add([&](const std::any& row) { heard.push_back(std::any_cast<std::string>(row)); });
    FeedTap({400, 240});
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("handler", "row"));
}

TEST_F(WidgetsTest, ASpritePathWithoutADotGivesAnEmptySprite) {
    const Ref<Sprite> sprite = SceneObject::Create("icon")->AddComponent<Sprite>();
    UIRes::Show(*sprite, "UI/Kit.coin_01");
    EXPECT_TRUE(sprite->HasSprite());
    UIRes::Show(*sprite, "coin_01");
    EXPECT_FALSE(sprite->HasSprite());
}

TEST_F(WidgetsTest, AToggleSwapsItsLooks) {
    const Ref<UIKorvanToggle> toggle = Place(R"({
        "components": {"UIKorvanToggle": {"state1": "on", "state2": "off", "state1Text": "on", "state2Text": "off"}},
        "children": [{"name": "on", "components": {"Label": {}}},
                     {"name": "off", "active": false, "components": {"Label": {}}}]})")
                                           ->GetComponent<UIKorvanToggle>();
    toggle->Toggle();
    EXPECT_FALSE(toggle->state1->IsActive());
    EXPECT_TRUE(toggle->state2->IsActive());
    EXPECT_EQ(toggle->state2Text->color, Colors::black);
}

TEST_F(WidgetsTest, ARelativeGridSortsByNameAndSkipsInactiveChildren) {
    const Ref<SceneObject> grid = Place(R"({
        "components": {"UIGridRelative": {"maxPerLine": 2, "relativeCellSize": [0.125, 0.25], "sorted": true}},
        "children": [{"name": "D"}, {"name": "a"}, {"name": "b", "active": false}, {"name": "c"}]})");
    RunFrames();
    // Sorting ignores case, which puts D after c, and b takes no cell while inactive. So a, c and
    // D fill two columns of 0.125 * 800 = 100 by 0.25 * 480 = 120, and D opens the second row.
    EXPECT_EQ(grid->FindChild("c")->LocalPosition(), Vec3(100, 0, 0));
    EXPECT_EQ(grid->FindChild("D")->LocalPosition(), Vec3(0, -120, 0));
}

TEST_F(WidgetsTest, AStretchGridSizesItsCellsByTheScreen) {
    const Ref<SceneObject> grid = Place(R"({
        "components": {"Grid": {}, "UIStretchGrid": {"maxPerLine": 2, "relativeCellSize": [0.125, 0.25]}},
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})");
    RunFrames();
    EXPECT_EQ(grid->FindChild("d")->LocalPosition() - grid->FindChild("a")->LocalPosition(), Vec3(100, -120, 0));
}

TEST_F(WidgetsTest, AnAnchorEffectSlidesItsTargetAndACrossFadeSharesOutOneAlpha) {
    const Ref<SceneObject> panel = Place(R"({
        "components": {"Anchor": {}, "TweenAlphas": {"alpha1": ["a"], "alpha2": ["b"], "duration": 2}},
        "children": [{"name": "a", "components": {"Sprite": {}}}, {"name": "b", "components": {"Sprite": {}}}]})");
    Place(R"({"components": {"UIAnchorTween": {"from": [1, 0], "to": [0, 0], "duration": 1}}})")
        ->GetComponent<AbsUICommand>()
        ->Execute(panel, nullptr);
    RunFor(0.5f);
    EXPECT_NEAR(panel->GetComponent<Anchor>()->relativeOffset.x, 0.5, 0.03);
    // After 0.5 of 2 seconds the fade is a quarter done, so a keeps 0.75 and b has 0.25, the two
    // adding up to 1.
    EXPECT_NEAR(panel->FindChild("a")->GetComponent<Sprite>()->color.a, 0.75, 0.02);
    EXPECT_NEAR(panel->FindChild("b")->GetComponent<Sprite>()->color.a, 0.25, 0.02);
}

TEST_F(WidgetsTest, AStretcherKeepsItsDesignProportionsOnAnyScreen) {
    // 1600 * 0.5 by 1200 * 0.4 is 800 by 480 pixels, and 1920 * 0.46875 by 1080 * 0.5 is 900 by
    // 540; both keep the 5:3 ratio of 400 by 240.
    for (const auto& [pixels, share] :
         {std::pair{glm::ivec2(1600, 1200), Vec2(0.5f, 0.4f)}, {{1920, 1080}, {0.46875f, 0.5f}}}) {
        Screen::Resize(pixels.x, pixels.y);
        const Ref<SceneObject> object = Place(R"({"components": {"UIStretcher": {"width": 400, "height": 240}}})");
        EXPECT_LT(glm::distance(object->GetComponent<Stretch>()->relativeSize, share), 0.001f);
    }
}

} // namespace
} // namespace Zembra::Korvan
