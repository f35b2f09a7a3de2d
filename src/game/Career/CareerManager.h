#pragma once

#include "game/Career/Competitor.h"
#include "game/Career/MatchState.h"
#include "game/Data/BoxerInfo.h"

namespace Zembra::Korvan {

/// One championship, rebuilt from its row whenever it is needed: a round robin in which the player meets the boxers one
/// after the other, while their bouts with each other are drawn by lot. Nothing is stored until `Update` or `Reset`.
class CareerManager {
public:
    using MatchResult = MatchState::MatchResult;

    /// Stored by name, in `Career::State`.
    enum class CareerState { Available, Unavailable, Win };

    /// A line of the standings.
    struct StatInfo {
        std::shared_ptr<BoxerInfo> boxerInfo;
        Competitor::CompetitorInfo competitorInfo;

        /// Negative when this one ranks higher: by points, then by name.
        int CompareTo(const StatInfo& other) const;
        std::string ToString() const { return boxerInfo->Name() + ":" + competitorInfo.ToString(); }
    };

    /// Throws when there is no row or its texts are malformed.
    explicit CareerManager(std::shared_ptr<Career> row);
    CareerManager(const CareerManager&) = delete;
    CareerManager& operator=(const CareerManager&) = delete;

    std::shared_ptr<Career> career;
    std::shared_ptr<BoxerInfo> playerInfo;

    const std::shared_ptr<BoxerInfo>& Player() const { return playerInfo; }
    int PlayerIndex() const { return competitor.PlayerIndex(); }
    /// -1 and null once the player has met everybody.
    int NextOpponentIndex() const { return matchState.NextOpponent(PlayerIndex()); }
    std::shared_ptr<BoxerInfo> NextOpponent() const;

    /// The standings, the leader first.
    std::vector<StatInfo> GetStatInfos() const;
    /// Counted from 1.
    int PlayerRank() const;
    bool IsDone() const { return matchState.IsDone(); }

    /// Records a bout, whose result is seen from the first of the two. Nothing happens when an index is -1.
    void Fight(int playerIndex, int opponentIndex, MatchResult result, int playerKo, int opponentKo);
    /// Decides a bout between two computer boxers by lot, and records it.
    MatchResult OnFight(int playerIndex, int opponentIndex);
    /// Runs one cycle of the computer boxers' bouts.
    void Loop() { matchState.Loop(); }
    /// Runs as many as it takes them to catch up with the player.
    void LoopForPlayer();

    /// Starts the championship afresh, and stores that.
    void Reset();
    /// Writes the results and the standings into the row, and stores it.
    void Update();

private:
    void StartAfresh();

    BoxerInfos players; ///< Parallel to the competitors.
    MatchState matchState;
    Competitor competitor;
};

} // namespace Zembra::Korvan
