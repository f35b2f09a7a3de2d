#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerRecover.h"
#include "host/scene/SceneLoader.h"
#include "journeys/BoutJourney.h"
#include "players/Gestures.h"

namespace Zembra::Korvan {
namespace {

using namespace R::Scene;

/// A player who drums on the keyboard wherever he is, and must still find his way on.
class EveryKeyJourney : public BoutJourney {
protected:
    static bool IsTapGameOn() {
        const Ref<BoxerClinch> clinch = BoxerClinch::Existing();
        const Ref<BoxerRecover> recover = BoxerRecover::Existing();
        return (clinch && clinch->started) || (recover && recover->started);
    }

    void KnockOpponentOut() {
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetCurrentHealth(0);
        game->Step(0.5);
        Player2().recoverScale = 0;
    }
    /// Taps as the tap games ask, until they are over; then the bout goes on.
    void DrumToTheBout() {
        for (int taps = 0; taps < 200 && IsTapGameOn(); ++taps) Drum(*game);
        WaitForState(GameState::Playing, 5);
        WaitUntil(
            "the bout's buttons", [] { return CanPress("pause01"); }, 3);
    }
    void LeaveTheBoard() {
        Click("btn100");
        if (!SceneLoader::IsLoading()) Click("close_rate");
        WaitForScene(KorvanSelectBoxer);
    }
};

// The game that a player starts leaves them off: F and J are where his hands rest to drum.
TEST_F(EveryKeyJourney, TheDeveloperKeysActWhereSwitchedOnAndOnlyWhileTheBoutIsUnderWay) {
    using enum GameEvent::GameEventType;
    const std::pair<const char*, GameEvent::GameEventType> developerKeys[] = {
        {"R", ClinchSuccess}, {"F", ClinchFailed}, {"W", PlayerClinch}};
    for (const bool isSwitchedOn : {false, true}) {
        SCOPED_TRACE(isSwitchedOn ? "switched on" : "off");
        Fight({}, [&] {
            Dev::keys = isSwitchedOn;
            WaitForState(GameState::Playing);
            for (const auto& [key, event] : developerKeys) {
                game->Key(key);
                EXPECT_EQ(TimesPosted(event), isSwitchedOn ? 1 : 0) << key;
            }
            EXPECT_EQ(BoxerClinch::GetInstance().started, isSwitchedOn) << "W asks for a clinch";
            DrumToTheBout();

            KnockOpponentOut();
            WaitUntil("the result board", [] { return CanPress("btn100"); });
            std::map<GameEvent::GameEventType, int> before;
            for (const auto& [key, event] : developerKeys) before[event] = TimesPosted(event);
            for (const auto& [key, event] : developerKeys) game->Key(key);
            for (const auto& [key, event] : developerKeys) EXPECT_EQ(TimesPosted(event), before[event]) << key;
            LeaveTheBoard();
        });
    }
}

} // namespace
} // namespace Zembra::Korvan
