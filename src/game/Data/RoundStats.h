#pragma once

#include <array>

namespace Zembra::Korvan {

/// What one side did in one round.
struct PlayerStats {
    int thrown = 0;
    int landed = 0;
    int knockedDown = 0;
    int getUp = 0;
    int getUp3 = 0; ///< Got up before the count reached 3.

    /// The share of punches that landed, 0 to 1; 1 when none was thrown.
    float PCT() const { return landed >= thrown ? 1 : static_cast<float>(landed) / static_cast<float>(thrown); }
};

/// One round of a bout, or the sum of all.
struct RoundStats {
    /// Who knocked the other out.
    enum class RoundResult { PLAYER1_KO, PLAYER2_KO, DRAW };

    int roundIndex = 0;
    std::array<PlayerStats, 2> playerStats; ///< Of the boxers on the layers Player1 and Player2.
    RoundResult roundResult = RoundResult::DRAW;
};

} // namespace Zembra::Korvan
