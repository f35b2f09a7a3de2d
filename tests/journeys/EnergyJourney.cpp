/*
 * Spends the energy bout by bout, then checks what two closures of the game give back. The
 * launches of the test run in order on the same stored state: each later one starts from the
 * counter that the one before it left, so they can be neither reordered nor run alone.
 */
#include "game/Utils/R.h"
#include "host/scene/SceneLoader.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {
namespace {

using namespace std::chrono_literals;
using ::testing::StartsWith;

class EnergyJourney : public Journey {
protected:
    /// Waits for the main menu, and reads its counter.
    std::string EnergyInMenu() {
        WaitUntil("the counter", [] { return CanPress("titlepanelmain/btn12"); });
        game->Step(1);
        return TextOf("titlepanelmain/energy/energyCount");
    }

    void AskForQuickBout() {
        for (const char* button : {"btn_mm_quickplay", "btn_ss_next", "fight01"}) Click(button);
    }
};

TEST_F(EnergyJourney, BoutsUseItUpAndItComesBackWhileTheGameIsClosed) {
    Launch({}, [&] {
        // These are the readings before each bout. A bout is left through the pause panel, and 0/5
        // is read after the fifth.
        for (const char* left : {"5/5", "4/5", "3/5", "2/5", "1/5"}) {
            ASSERT_EQ(EnergyInMenu(), left);
            AskForQuickBout();
            Click("pause01", 30);
            Click("btn03");
        }
        EXPECT_EQ(EnergyInMenu(), "0/5");
    });
    // The first point was spent a minute or two before the game closed.
    Launch({.closedFor = 35min}, [&] {
        EXPECT_EQ(EnergyInMenu(), "2/5");
        EXPECT_THAT(TextOf("txenergytime"), StartsWith("+1 Wait   00:0"));
    });
    Launch({.closedFor = 40min}, [&] {
        EXPECT_EQ(EnergyInMenu(), "5/5");
        EXPECT_FALSE(CanPress("btnenerger"));
    });
}

} // namespace
} // namespace Zembra::Korvan
