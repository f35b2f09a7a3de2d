/*
 * Checks how judges score rounds from get-ups and landed punches, first by a table of fixed rounds
 * and then by averages over many bouts for the judges who use chance. The fixture gives the game
 * info two boxers, RoundManager holds the statistics of the rounds, and the referees turn these
 * into points per player and round. Events count players from 1, whereas GetScore and GetTotal
 * count them from 0.
 */
#include "game/Game/Referee.h"

#include "game/Boxer/BoxerController.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Game/GameEvent.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Game/RoundManager.h"
#include "support/SceneChange.h"

namespace Zembra::Korvan {
namespace {

class Judges : public SceneChangeTest {
protected:
    Judges() {
        KorvanGameInfo& gameInfo = KorvanGameInfo::GetInstance();
        gameInfo.player1BoxerController = NewWith<BoxerController>();
        gameInfo.player2BoxerController = NewWith<BoxerController>();
        gameInfo.player1BoxerController->boxerInfo = KorvanSceneParam::GetDebugPlayer();
        gameInfo.player2BoxerController->boxerInfo = KorvanSceneParam::GetDebugOpponent();
    }

    RoundManager& rounds = RoundManager::GetInstance();
};

TEST_F(Judges, ScoreGetUpsAheadOfPunchesAndOutliveTheScene) {
    // Without get-ups, 4 punches against 8 still leave both at 10, while 4 against 9 cost the
    // first boxer four points. Get-ups go before that: one of each kind takes off 1 and 2 and
    // gives 7, and being outpunched 0 to 9 takes nothing more from the early one's 9.
    const struct {
        std::vector<GameEvent::GameEventType> getUps; ///< Of player 1.
        int landed1, landed2;
        int score1, score2;
    } cases[] = {
        {{}, 0, 0, 10, 10},
        {{}, 4, 8, 10, 10},
        {{}, 4, 9, 6, 10},
        {{GameEvent::RecoverSuccessBefore3}, 0, 9, 9, 10},
        {{GameEvent::RecoverSuccess}, 9, 0, 8, 6},
        {{GameEvent::RecoverSuccessBefore3, GameEvent::RecoverSuccess}, 1, 1, 7, 10},
    };
    for (const auto& round : cases) {
        GameEvent::Post(GameEvent::RountNext);
        rounds.Player1Stats()->landed = round.landed1;
        rounds.Player2Stats()->landed = round.landed2;
        for (const GameEvent::GameEventType getUp : round.getUps) {
            GameEvent::Post(GameEvent::RecoverStart, 1);
            GameEvent::Post(getUp, 1);
        }
    }
    const std::vector<std::shared_ptr<Referee>> judges = rounds.Referees();
    ChangeScene();

    for (int round = 0; round < std::ssize(cases); ++round) {
        EXPECT_EQ(judges[0]->GetScore(0, round), cases[round].score1) << round;
        EXPECT_EQ(judges[0]->GetScore(1, round), cases[round].score2) << round;
    }
    for (const auto& judge : judges) EXPECT_EQ(judge->GetScore(0, std::ssize(cases)), 0);
    // The sum of the score1 column: 10 + 10 + 6 + 9 + 8 + 7.
    EXPECT_EQ(judges[0]->GetTotal(0), 50);
    EXPECT_EQ(judges[2]->GetPlayerName(1), "Opponent");
}

TEST_F(Judges, TheOtherTwoTakeAPointOffByChanceButNeverGoBelowSix) {
    // One punch to none puts player 2 at 6 in every round, where chance may take nothing more, and
    // leaves player 1 at 10 for it to work on.
    rounds.roundStats.assign(Referee::ROUND_COUNT, {.playerStats = {PlayerStats{.landed = 1}, PlayerStats{}}});
    constexpr int bouts = 100, scores = bouts * Referee::ROUND_COUNT;
    int lost2 = 10 * scores, lost3 = 10 * scores;
    for (int bout = 0; bout < bouts; ++bout) {
        const Referee2 second(KorvanGameInfo::GetInstance(), rounds);
        // What remains of 10 a round after all totals is the points lost, so 0.8 a round means an
        // average score of 9.2.
        lost2 -= second.GetTotal(0);
        lost3 -= Referee3(KorvanGameInfo::GetInstance(), rounds).GetTotal(0);
        ASSERT_EQ(second.GetTotal(1), 6 * Referee::ROUND_COUNT);
    }
    EXPECT_NEAR(lost2, 0.8 * scores, 0.05 * scores);
    EXPECT_NEAR(lost3, 0.6 * scores, 0.05 * scores);
}

} // namespace
} // namespace Zembra::Korvan
