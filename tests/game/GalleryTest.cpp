/*
 * Runs a looping gallery of five pages with real layout, strokes and frames, and checks where the
 * views stand and which page is current. The adapter turns items into views, the gallery places
 * and scrolls them, and the indicator follows the gallery. Positions are compared as shares of the
 * screen width, so the same checks hold after a resize. Page changes are recorded as they are
 * announced, which is not the same number as the current page once the gallery loops.
 */
#include "game/UI/Adapter/AbsUIGalleryAdapter.h"
#include "game/UI/Widgets/Gallery/UIIndicator.h"
#include "host/core/Screen.h"
#include "host/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace Zembra::Korvan {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// The items carry no data; the tests look at the views alone.
struct Page {};

class PageAdapter : public AbsUIGalleryAdapter<Page> {
    Ref<SceneObject> newView() override { return Instantiate("page"); }
};

/// Five pages, 0.3 of the screen wide and apart.
class GalleryTest : public EngineTest {
protected:
    GalleryTest() {
        // The file must be there before Reset, which makes views from it.
        WriteContent("Prefabs/page.json", R"({"components":
            {"Plate": {}, "Stretch": {"relativeSize": [0.3, 0.5]}, "UIHelpItem": {}, "UIGalleryItem": {}}})");
        const Ref<SceneObject> panel = Place(R"({"name": "panel",
            "components": {"Panel": {}, "Anchor": {"side": "Center"}, "Stretch": {}},
            "children": [{"components": {"UIGallery": {"uiPanel": "..", "itemGap": [0.3, 0], "scrollSpeed": 10}}}]})");
        gallery = panel->GetComponentInChildren<UIGallery>();
        // Subscribed before the adapter is filled, so a page announced while the gallery is built
        // would be recorded too.
        gallery->onPageChange.Add([this](int page) { announced.push_back(page); });
        adapter = panel->AddComponent<PageAdapter>();
        adapter->uiGallery = gallery;
        // A count and a value, not a list of two: five entries that share one Page.
        adapter->SetItems({5, std::make_shared<Page>()});
        adapter->Reset();
        RunFrames(2);
    }

    /// Of each row, in shares of the screen from its middle.
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const Ref<SceneObject>& view : adapter->Views()) places.push_back(view->Position().x / Screen::Width());
        return places;
    }
    // The number of views must match as well. 0.005 is 4 pixels on the 800 wide screen.
    static auto Near(std::vector<float> places) { return Pointwise(FloatNear(0.005f), places); }

    Ref<UIGallery> gallery;
    Ref<PageAdapter> adapter;
    std::vector<int> announced;
};

TEST_F(GalleryTest, ItemsStandAroundTheFirstPageAndShrinkAwayFromTheMiddle) {
    // A second Reset must replace the views, not add five more.
    adapter->Reset();
    EXPECT_EQ(gallery->PageCount(), 5);
    // Pages 3 and 4 stand left of the first, where the way round the loop is shorter.
    EXPECT_THAT(Places(), Near({0, 0.3f, 0.6f, -0.6f, -0.3f}));
    // 0.3 of 800 is 240, and a neighbour of the middle page is drawn at 0.7 of that, 168.
    EXPECT_NEAR(adapter->GetView(1)->GetComponent<Widget>()->size.x, 800 * 0.3 * 0.7, 0.5);

    // The entries are for views left of, in and right of the middle. The shift does not grow with
    // distance: 0.3 becomes 0.2 and 0.6 becomes 0.5.
    gallery->displayOffset = {{0.1f, 0, 0}, {0, 0, 0}, {-0.1f, 0, 0}};
    RunFrames();
    EXPECT_THAT(Places(), Near({0, 0.2f, 0.5f, -0.5f, -0.2f}));
}

TEST_F(GalleryTest, PagesLoopRoundInBothDirections) {
    adapter->Last();
    // Early enough to see the direction: backwards the first page moves right, while the long way
    // forwards would take it left.
    RunFrames(3);
    EXPECT_GT(Places()[0], 0) << "the short way is backwards";
    RunFor(1);
    EXPECT_EQ(gallery->CurrentPage(), 4);
    EXPECT_THAT(Places(), Near({0.3f, 0.6f, -0.6f, -0.3f, 0}));

    gallery->Next();
    RunFor(1);
    EXPECT_EQ(gallery->CurrentPage(), 0);
    gallery->Last();
    RunFor(1);
    EXPECT_EQ(gallery->CurrentPage(), 4);
    // The announced number is the target before it is wrapped into the range: 5 stands for page 0
    // and -1 for page 4.
    EXPECT_THAT(announced, ElementsAre(4, 5, -1));
}

TEST_F(GalleryTest, ADragTurnsAtLeastOnePageAndATapNone) {
    struct Case {
        float fromX, toX;
        int page;
    };
    // The stroke from 745 starts between two items.
    for (const Case& each : {Case{400, 400, 0}, {400, 380, 1}, {745, 250, 3}, {400, 420, 2}, {150, 630, 0}}) {
        // Each stroke starts on the page where the one before ended. A page is 240 pixels, so 495
        // to the left turns two, from 1 to 3, and 480 to the right turns two back, from 2 to 0.
        // The strokes of 20 turn one.
        FeedStroke({each.fromX, 240}, {each.toX, 240});
        RunFor(1);
        EXPECT_EQ(gallery->CurrentPage(), each.page) << each.fromX << " to " << each.toX;
    }
}

TEST_F(GalleryTest, ALongDragBackFromTheFirstPageSettlesWithoutASpin) {
    FeedStroke({300, 240}, {500, 240});
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        // Looked at in every frame, because a spin through pages 1 to 3 would be over by the end.
        ASSERT_THAT(gallery->CurrentPage(), ::testing::AnyOf(0, 4));
    }
    EXPECT_EQ(gallery->CurrentPage(), 4);
}

TEST_F(GalleryTest, TheIndicatorAndAResizedWindowKeepThePage) {
    const Ref<SceneObject> dots = Place(R"({"components": {"Widget": {"size": [20, 20]}, "UIIndicator": {}}})");
    dots->GetComponent<UIIndicator>()->SetPage(gallery.Get());
    gallery->Goto(3);
    // No frame runs between Goto and the resize, so the new width has to be laid out around a page
    // that was just chosen.
    Screen::Resize(1680, 720);
    RunFrames(2);

    // Neither a direct jump nor a new layout counts as turning a page.
    EXPECT_TRUE(announced.empty());
    EXPECT_NEAR(Places()[3], 0, 0.005);
    ASSERT_EQ(dots->ChildCount(), 5);
    // Five dots are centred on the third, so the fourth is one step of 20 to the right.
    EXPECT_FLOAT_EQ(dots->Child(3)->LocalPosition().x, 20);
    EXPECT_GT(dots->Child(3)->GetComponent<Widget>()->size.x, dots->Child(2)->GetComponent<Widget>()->size.x);
}

} // namespace
} // namespace Zembra::Korvan
