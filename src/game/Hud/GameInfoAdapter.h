#pragma once

#include "game/Game/GameEvent.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Announces the steps of a bout with titles and calls, and brings the fight panel back after each interruption.
class GameInfoAdapter : public Component {
public:
    Ref<Label> uiGameRound, uiGameResult;

    /// "Round 1" for the index 0.
    static std::string GetCurrentRound(int round);

    /// From the second round on, the round is also called out.
    void UpdateRound(int round);
    void UpdateResult(const std::string& text) { uiGameResult->text = text; }
    /// Only player 1 is presented with a line.
    void ShowTimePlayer1();
    static void ShowTimePlayer2() {}

    void Describe(Fields& fields) override { fields("uiGameRound", uiGameRound)("uiGameResult", uiGameResult); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGameEvent(const GameEvent& event);
    void RoundStart();
    void RoundReset();
    void GameOver(int fallenSide);
    void After(float seconds, std::function<void()> step);
};

} // namespace Zembra::Korvan
