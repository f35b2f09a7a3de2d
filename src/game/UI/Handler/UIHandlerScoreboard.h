#pragma once

#include "framework/SceneObjects/SceneObjectPool.h"
#include "game/UI/Handler/UIHandler.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

class Referee;
struct GameEvent;
struct KorvanPlayingSceneParam;
struct KorvanSelectBoxerParam;

/// The result board: shows the judges' cards some seconds after the bout, pays the prize, and leads on to the final
/// statistics or the career's standings.
class UIHandlerScoreboard : public UIHandler {
public:
    using Labels = std::vector<Ref<Label>>;

    /// One label for each judge.
    Labels refereeNames, refereePlayer1Names, refereePlayer2Names, refereePlayer1Total, refereePlayer2Total;
    /// One label for each round.
    Labels referee1Player1Score, referee1Player2Score;
    Labels referee2Player1Score, referee2Player2Score;
    Labels referee3Player1Score, referee3Player2Score;
    Ref<SceneObjectPool> gopool;

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    /// Green for the higher score, red for the other or for both of a tie, grey for a round that was not fought.
    static void SetScore(int player1Score, int player2Score, Label& player1Label, Label& player2Label);
    Label& GetScoreLabel(int refereeIndex, int playerIndex, int roundIndex) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnGameEvent(const GameEvent& event);
    void GameOver();
    void ShowBoard();
    /// Stores the prize and, for a career bout, its result, as one commit, once: as the board appears, so that quitting
    /// on it neither loses the win nor pays twice, or else when the player leaves it. False while it could not.
    bool StoreResult();
    void ShowCard(int index, const Referee& referee) const;

    /// Goes on, once. When the career cannot be stored the board stays, and the player may try again.
    void Next();
    void FinalStats(const KorvanPlayingSceneParam& bout);
    void CareerNext(const KorvanPlayingSceneParam& bout);
    void LeaveForSelection(const std::shared_ptr<KorvanSelectBoxerParam>& selection);

    bool hasLeft = false;
    bool isStored = false;
    int prize = 0;
};

} // namespace Zembra::Korvan
