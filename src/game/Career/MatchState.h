#pragma once

#include "framework/Datas/Sqlites/Orm/Column/IColumnParser.h"

#include <functional>

namespace Zembra::Korvan {

/// The results of a round robin, and the schedule on which the computer's boxers meet each other.
/// Competitors are told by index, and the player has the last.
class MatchState : public IColumnParser {
public:
    /// As the competitor with the higher index sees it. Stored by number.
    enum class MatchResult { NONE, Win, Lose, Draw };

    int playerCount = 0;
    std::vector<MatchResult> matchResult; ///< One for each pair, grouped by the higher index, the highest first.
    int loopIndex = 0;                    ///< The cycles of the schedule run so far.
    int ignoreIndex = 0;                  ///< Whose bouts are never simulated.

    /// Decides a simulated bout, given the higher and the lower index. Without it every one is a draw.
    std::function<MatchResult(int, int)> onFight;

    MatchState() = default;
    explicit MatchState(int count) { Init(count); }

    /// Starts afresh with that many competitors.
    void Init(int count);
    void ClearDelegate() { onFight = nullptr; }

    /// The pair's place in `matchResult`, in either order; -1 when they are no pair.
    int MatchIndex(int a, int b) const;
    /// The lowest index below `player` that he has not met; -1 when there is none.
    int NextOpponent(int player) const;
    /// His results, without that of a computer boxer against the player.
    std::vector<MatchResult> MatchResults(int player) const;
    /// How many of those have been fought.
    int MatchedCount(int player) const;
    bool IsDone() const;

    /// Stores a result, if they are a pair. Answers their `MatchIndex`.
    int Fight(int largeIndex, int smallIndex, MatchResult result);
    /// Runs the next cycle, if one is left: each computer boxer fights until he has a bout for every cycle so far.
    void Loop();

    static int TotalMatch(int count) { return count * (count - 1) / 2; }
    /// The first and the last place of the pairs whose higher index is `player`.
    int IndexStart(int player) const { return IndexEnd(player) + 1 - player; }
    int IndexEnd(int player) const { return (playerCount - player) * (player + playerCount - 1) / 2 - 1; }
    bool InvalidMatch(int index) const { return index < 0 || index >= std::ssize(matchResult); }
    bool InvalidPlayer(int player) const { return player < 0 || player >= playerCount; }

    /// An empty text changes nothing; a malformed one throws `ContentError`.
    void FromString(const std::string& text) override;
    std::string ToString() const override;
    void Describe(Fields& fields) override;

private:
    MatchResult ResultOf(int a, int b) const;
};

} // namespace Zembra::Korvan
