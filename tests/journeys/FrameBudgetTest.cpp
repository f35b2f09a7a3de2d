/*
 * Measures the heaviest frame of bouts and menus against fixed budgets. Each walk is played inside
 * a measurement that draws some of the frames and keeps the largest figures. Bouts are held to
 * draw calls and triangles, menus to draw calls alone.
 */
#include "players/FrameBudget.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Utils/R.h"
#include "host/core/Screen.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

class FrameBudgetJourney : public BoutJourney {
protected:
    /// Draws a frame a second, in the widest shape, which takes in the most.
    FrameStats LargestFrameOf(const std::function<void()>& play) {
        constexpr int drawEvery = 60;
        // The shape is set before the measurement starts, so that no frame of it is drawn in a
        // narrower one.
        Screen::Resize(560, 240);
        return game->Measure(play, drawEvery).largestFrame;
    }
};

TEST_F(FrameBudgetJourney, EveryRingStaysWithinItFromTheWalkInToTheCount) {
    for (std::size_t ring = 0; ring < 5; ++ring) {
        SCOPED_TRACE(ring);
        const auto arrange = [ring](KorvanPlayingSceneParam& bout) {
            // The lookup is checked, so a ring that is not in the database throws instead of
            // reading past the end.
            bout.scene = KorvanSqlite::GetInstance().GetScenes().at(ring);
        };
        Fight({.arrange = arrange}, [&] {
            const FrameStats largest = LargestFrameOf([&] {
                PunchUntil("a knock-down", [&] { return TimesPosted(GameEvent::KnockDown) > 0; });
                // Three more seconds take the measurement past the fall and into the count.
                game->Step(3);
            });
            EXPECT_LE(largest.drawCalls, FrameBudget::boutDrawCalls);
            EXPECT_LE(largest.triangles, FrameBudget::boutTriangles);
        });
    }
}

TEST_F(FrameBudgetJourney, EveryMenuStaysWithinIt) {
    const std::pair<std::string, std::vector<std::string>> walks[] = {
        {R::Scene::KorvanMainMenu, {"btn_options"}},
        {R::Scene::KorvanMainMenu, {"btn_mm_career"}},
        {R::Scene::KorvanMainMenu, {"btn12"}},
        {R::Scene::KorvanSelectBoxer, {}},
        {R::Scene::KorvanBoxer, {}},
    };
    for (const auto& [scene, buttons] : walks) {
        // The main menu is walked three times, so the trace needs the buttons to tell the walks
        // apart.
        SCOPED_TRACE(scene + ::testing::PrintToString(buttons));
        Launch({.scene = scene}, [&] {
            const FrameStats largest = LargestFrameOf([&] {
                for (const std::string& button : buttons) Click(button, 15);
                game->Step(2);
            });
            EXPECT_LE(largest.drawCalls, FrameBudget::menuDrawCalls);
        });
    }
}

} // namespace
} // namespace Zembra::Korvan
