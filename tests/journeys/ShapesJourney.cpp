/*
 * Resizes the screen to four proportions and checks how the interface is laid out in each. DrawnAt
 * finds the visible rectangle of a widget by the end of its path, and InEveryShape repeats a check
 * for every size, takes a picture and then returns to 1280x720. One test asks whether backdrops
 * reach all the edges, the other whether two title bars place their parts alike.
 */
#include "game/Data/KorvanSceneParam.h"
#include "game/Utils/R.h"
#include "host/core/Screen.h"
#include "host/ui/Outline.h"
#include "host/ui/Widget.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {
namespace {

/// 4:3, 16:9, 21:9 and 32:9.
const glm::ivec2 shapes[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {2560, 720}};

std::string NameOf(const glm::ivec2& shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

/// Where the topmost drawn widget of an object whose path ends so lies, in interface units; empty when none is drawn.
std::optional<Rect> DrawnAt(std::string_view path) {
    // Each match replaces the one before, so the last of the widgets is kept, which is the one
    // drawn on top.
    std::optional<Rect> found;
    for (const Placed<Widget>& each : Outline::Current().Widgets()) {
        if (Driver::PathMatches(each.area->Owner().Path(), path)) found = each.visible;
    }
    return found;
}

class ShapesJourney : public Journey {
protected:
    /// Looks at the screen in every shape.
    void InEveryShape(const std::string& screen, const std::function<void()>& look) {
        for (const glm::ivec2& shape : shapes) {
            SCOPED_TRACE(screen + " at " + NameOf(shape));
            Screen::Resize(shape.x, shape.y);
            // The layout needs time to follow the new size; measured at once, the rectangles could
            // still be those of the old one.
            game->Step(settlingSeconds);
            look();
            Shot(screen + "_" + NameOf(shape));
        }
        // Goes back to the usual shape, so that the presses and checks after it do not depend on
        // the last one tried.
        Screen::Resize(1280, 720);
        game->Step(settlingSeconds);
    }

    static void ExpectCovered(std::string_view backdrop) {
        const std::optional<Rect> drawn = DrawnAt(backdrop);
        // Without a rectangle there is nothing to compare, so the check ends here. A backdrop may
        // stick out beyond the edges but must not fall short of them.
        ASSERT_TRUE(drawn);
        EXPECT_LE(drawn->x, 0);
        EXPECT_LE(drawn->y, 0);
        EXPECT_GE(drawn->Max().x, Screen::Width());
        EXPECT_GE(drawn->Max().y, Screen::Height());
    }
};

TEST_F(ShapesJourney, TheBackdropsOfTheShopTheCurrenciesAndTheRingsCoverTheScreen) {
    Launch({.scene = R::Scene::KorvanMainMenu}, [&] {
        // Gives the intro time to pass before the first button is pressed.
        game->Step(12);
        // The currencies' panel is visited twice because two different buttons open it.
        for (const auto& [opener, closer, screen] : {std::tuple{"btn12", "btn11ss", "shopspecialpanel"},
                                                     {"btn22", "btn11bucks", "buckspanel"},
                                                     {"btn21", "btn11bucks", "buckspanel"}}) {
            Press(opener);
            InEveryShape(screen, [&] { ExpectCovered(std::string(screen) + "/backdrop"); });
            Press(closer);
        }
    });
    Launch({.scene = R::Scene::KorvanSelectBoxer}, [&] {
        game->Step(2);
        InEveryShape("rings", [] { ExpectCovered("selectringpanel/backdrop"); });
    });
}

TEST_F(ShapesJourney, TheGymsTitleBarIsLaidOutLikeTheShops) {
    const auto gym = [] {
        KorvanSceneParam::Get<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer)->sceneType = SceneType::Gym;
    };
    Launch({.scene = R::Scene::KorvanBoxer, .prepare = gym}, [&] {
        game->Step(2);
        InEveryShape("gym", [&] {
            const auto partsOf = [](const std::string& titleBar) {
                std::vector<Rect> parts;
                // Puts the parts into both lists in the same order. One that is not drawn counts
                // as an empty rectangle, so equal places always mean equal parts.
                for (const char* part : {"btn12", "btn21", "btn22", "energy", "btnenerger"})
                    parts.push_back(DrawnAt(titleBar + "/" + part).value_or(Rect{}));
                return parts;
            };
            const std::vector<Rect> gymParts = partsOf("titlepanelgym");
            // The shop is opened and closed within each shape, so both bars are measured at the
            // same size of screen.
            Press("btn12");
            const std::vector<Rect> shopParts = partsOf("titlepanelss");
            Press("btn11ss");
            for (std::size_t part = 0; part < gymParts.size(); ++part) {
                EXPECT_EQ(gymParts[part].Min(), shopParts[part].Min()) << part;
                EXPECT_EQ(gymParts[part].Size(), shopParts[part].Size()) << part;
            }
        });
    });
}

} // namespace
} // namespace Zembra::Korvan
