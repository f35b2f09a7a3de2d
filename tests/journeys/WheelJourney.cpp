/*
 * Launches game scenes and feeds them wheel turns through the driver, to check that a long list
 * scrolls by the distance turned and a carousel by whole pages. The list test walks a table, opens
 * each list and hands its panel to a shared routine; the carousel test turns over a card and then
 * presses on with the page it reached.
 */
#include "game/Data/KorvanSceneParam.h"
#include "game/UI/Widgets/Gallery/UIGallery.h"
#include "game/Utils/R.h"
#include "host/scene/SceneLoader.h"
#include "host/ui/ScrollPanel.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {
namespace {

/// The mouse wheel over the game's long lists.
class WheelJourney : public Journey {
protected:
    // One row of the list test: how to launch, which buttons lead from that scene to the list, and
    // the object that holds its ScrollPanel.
    struct List {
        LaunchOptions launch;
        std::vector<const char*> opening; ///< Clicked in turn.
        const char* panel;
    };

    // The name must belong to an object of the loaded scene that carries a ScrollPanel.
    static ScrollPanel& Panel(const char* name) { return *SceneObject::Find(name)->GetComponent<ScrollPanel>(); }

    /// Turns the wheel over the list, and then beside it.
    void Turn(const char* name) {
        ScrollPanel& panel = Panel(name);
        const Vec2 over = Topmost(Driver::Look().buttons, name).value().point;
        // A shorter list would stop the first half notch at its end, and the exact distances below
        // would not hold.
        ASSERT_GT(panel.Range(), panel.wheelStep / 2) << "the list is longer than its panel";

        game->Wheel(over, -0.5f);
        EXPECT_FLOAT_EQ(panel.Scrolled(), panel.wheelStep / 2);
        // Half a step down and a quarter back up leaves a quarter, so fractions of a notch add up.
        game->Wheel(over, 0.25f);
        EXPECT_FLOAT_EQ(panel.Scrolled(), panel.wheelStep / 4);
        game->Wheel(over, -100);
        EXPECT_FLOAT_EQ(panel.Scrolled(), panel.Range()) << "it stops at the end";
        // Time passes with no input, to show that the list does not spring back from its end.
        game->Step(settlingSeconds);
        EXPECT_FLOAT_EQ(panel.Scrolled(), panel.Range());

        // The list stands at its end and this turn points to the start, so a wheel that wrongly
        // reached it would show.
        game->Wheel({over.x, 0.02f}, 100);
        EXPECT_FLOAT_EQ(panel.Scrolled(), panel.Range()) << "nothing under the pointer scrolls it";
        game->Wheel(over, 100);
        EXPECT_FLOAT_EQ(panel.Scrolled(), 0);
    }
};

TEST_F(WheelJourney, TheWheelScrollsTheListUnderThePointerAsADragWould) {
    const auto profile = [] {
        KorvanSceneParam::Get<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer)->sceneType = SceneType::Profile;
    };
    const List lists[] = {
        {{.scene = R::Scene::KorvanBoxer, .prepare = profile}, {}, "profilelist"},
        {{.scene = R::Scene::KorvanMainMenu}, {"btn_mm_achieve"}, "achievementsdrag"},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.panel);
        Launch(list.launch, [&] {
            game->Step(list.launch.scene == std::string(R::Scene::KorvanMainMenu) ? 12 : 2);
            // The profile list has no buttons to click and is turned at once.
            for (const char* button : list.opening) {
                Press(button);
                WaitUntil("the next screen", [] { return !SceneLoader::IsLoading(); });
                game->Step(1);
            }
            Turn(list.panel);
        });
    }
}

TEST_F(WheelJourney, TheWheelTurnsACarouselAPageForEachWholeNotch) {
    Launch({.scene = R::Scene::KorvanSelectBoxer}, [&] {
        game->Step(2);
        const AbsUIGallery& rings = *SceneObject::Find("scene_uigallery")->GetComponent<AbsUIGallery>();
        const Vec2 overACard = Topmost(Driver::Look().buttons, "Scene000").value().point;
        // From page 0: -1 goes on to page 1, two halves make a whole notch back to 0, the third
        // half is undone by -0.5, and the last -1 leads to page 1. Were halves dropped, the two
        // whole notches would end on page 2.
        for (const float notches : {-1.0f, 0.5f, 0.5f, 0.5f, -0.5f, -1.0f}) {
            game->Wheel(overACard, notches);
            game->Step(settlingSeconds);
        }
        EXPECT_EQ(rings.CurrentPage(), 1);

        Press("btn_ss_next");
        EXPECT_TRUE(CanPress("close_lockedring")) << "the ring turned to is chosen, as after a drag";
    });
}

} // namespace
} // namespace Zembra::Korvan
