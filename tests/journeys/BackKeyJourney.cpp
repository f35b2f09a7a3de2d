#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

using BackKeyJourney = BoutJourney;

TEST_F(BackKeyJourney, TheBackKeyAndALostFocusPauseABoutOnce) {
    Fight({}, [&] {
        WaitUntil("the pause button", [] { return CanPress("pause01"); });
        game->Key("Escape");
        game->Key("Escape");
        game->SetFocus(false);
        game->SetFocus(true);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(TimesPosted(GameEvent::GamePause), 1);

        Click("btn01");
        WaitUntil("the pause button", [] { return CanPress("pause01"); });
        EXPECT_EQ(Time::Scale(), 1);
        game->SetFocus(false);
        game->Step(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(CanPress("btn01"));
    });
}

} // namespace
} // namespace Zembra::Korvan
