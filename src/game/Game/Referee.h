#pragma once

#include "game/Data/BoxerInfo.h"
#include "game/Data/RoundStats.h"

namespace Zembra::Korvan {

class KorvanGameInfo;
class RoundManager;

/// A judge's card of a finished bout. It is only shown: the result does not depend on it. The card is fixed when it is
/// made and holds nothing of the scene, so it may be handed to the next one. Side 0 is player 1.
class Referee {
public:
    static constexpr int PLAYER_COUNT = 2;
    static constexpr int ROUND_COUNT = 12;

    /// The three judges of the current bout, in order. Also plays the fanfare and asks for the adverts.
    static std::vector<std::shared_ptr<Referee>> GetReferees();

    virtual ~Referee() = default;

    const std::string& GetName() const { return name; }
    /// 0 for a round that was not fought.
    int GetScore(int side, int round) const { return playerScores.at(side).at(round); }
    int GetTotal(int side) const;
    const std::string& GetPlayerName(int side) const { return boxers[side == 0 ? 0 : 1]->Name(); }
    /// The coins for beating player 2.
    int GetPrize() const { return boxers[1]->boxer->AwardCoins; }

protected:
    Referee(std::string judgeName, float pointOffChance, const KorvanGameInfo& gameInfo,
            const RoundManager& roundManager);

private:
    void Judge(const RoundManager& roundManager);
    int JudgeScore(const RoundManager& roundManager, int side, int round) const;

    std::string name;
    float strictness; ///< The chance that he takes a point off a score.
    std::array<std::shared_ptr<BoxerInfo>, PLAYER_COUNT> boxers;
    std::array<std::array<int, ROUND_COUNT>, PLAYER_COUNT> playerScores{};
};

/// Scores by the book.
class Referee1 : public Referee {
public:
    Referee1(const KorvanGameInfo& gameInfo, const RoundManager& roundManager);
};

/// Takes a point off four scores in five.
class Referee2 : public Referee {
public:
    Referee2(const KorvanGameInfo& gameInfo, const RoundManager& roundManager);
};

/// Takes a point off three scores in five.
class Referee3 : public Referee {
public:
    Referee3(const KorvanGameInfo& gameInfo, const RoundManager& roundManager);
};

} // namespace Zembra::Korvan
