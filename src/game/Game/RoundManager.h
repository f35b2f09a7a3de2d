#pragma once

#include "framework/CS/SceneSingleton.h"
#include "game/Collision/CollisionTrigger.h"
#include "game/Data/RoundStats.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {

class Referee;
struct BoxerEvent;
struct GameEvent;

/// Counts a bout's rounds and what each side did in them, and holds the result. Side 0 is player 1.
class RoundManager : public SceneSingleton<RoundManager> {
public:
    static constexpr const char* holderName = R::SceneObject::_Game;

    int roundCount = 1;
    float roundTime = 0;   ///< Seconds, as the preferences have it.
    int currentRound = -1; ///< From 0; -1 before the bout starts, and in the tutorial.
    /// One for each round up to the last in which anything was counted or asked for.
    std::vector<RoundStats> roundStats;
    RoundStats::RoundResult finalResult = RoundStats::RoundResult::PLAYER1_KO;

    int RoundCount() const { return roundCount; }
    float RoundTime() const { return roundTime; }
    int CurrentRound() const { return currentRound; }

    /// That side's counts in the current round, for use within this call; null while there is no round.
    PlayerStats* GetPlayerStats(int side);
    PlayerStats* Player1Stats() { return GetPlayerStats(0); }
    PlayerStats* Player2Stats() { return GetPlayerStats(1); }

    /// The punches thrown and landed in all rounds, and the result.
    std::shared_ptr<RoundStats> FinalStats() const;
    /// The three judges. The first call has them judge the rounds fought so far.
    const std::vector<std::shared_ptr<Referee>>& Referees();

    /// A replay is not judged by the attempt that it abandons, so the statistics start afresh.
    void GameStart();
    bool IsLastRound() const { return currentRound + 1 >= roundCount; }

private:
    void OnCreate() override;
    void OnGameEvent(const GameEvent& event);
    void OnBoxerEvent(const BoxerEvent& event);
    void OnCollisionEvent(const CollisionTrigger::CollisionEvent& event);
    void Count(int side, int PlayerStats::*counter);

    std::vector<std::shared_ptr<Referee>> referees;
};

} // namespace Zembra::Korvan
