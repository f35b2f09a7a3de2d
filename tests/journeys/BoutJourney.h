#pragma once

#include "game/Boxer/BoxerController.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/GameEvent.h"
#include "game/Game/KorvanGameInfo.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {

/// A journey that opens straight into a quick-play bout between the two default boxers.
class BoutJourney : public Journey {
protected:
    struct Bout {
        int rounds = 1;
        float roundSeconds = 60;
        std::uint64_t seed = 1;
        /// Changes the boxers or the ring. The opponent comes without skills, and neither attacks nor defends.
        std::function<void(KorvanPlayingSceneParam&)> arrange = {};
    };

    /// Runs `play` from the scene's first frame.
    void Fight(const Bout& bout, const std::function<void()>& play);
    /// Stores the rules and the scene's parameter, for the next time that the scene opens.
    static void Arrange(const Bout& bout);

    void WaitForState(GameState state, double seconds = 30);
    /// Taps and swipes, as a player does, until the condition holds.
    void PunchUntil(const std::string& what, const std::function<bool()>& holds, int mostPunches = 100);
    /// How often the event has been posted in this launch.
    int TimesPosted(GameEvent::GameEventType type) { return posted[type]; }

    static GameState State() { return KorvanGameInfo::GetInstance().gameState; }
    static BoxerController& Player1() { return *KorvanGameInfo::GetInstance().player1BoxerController; }
    static BoxerController& Player2() { return *KorvanGameInfo::GetInstance().player2BoxerController; }

private:
    std::map<GameEvent::GameEventType, int> posted;
};

} // namespace Zembra::Korvan
