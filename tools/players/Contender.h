#pragma once

#include "players/Gymnast.h"
#include "players/StagedBouts.h"

namespace Zembra::Korvan {

/// How far a career has come.
struct CareerRecord {
    static constexpr int titleCount = 5, winsForTitle = 10;

    std::array<Tally, titleCount> championships = {};
    int sittings = 0;

    int Titles() const;
    int Bouts() const;
};

/// Plays the career from the first start, through every screen on the way.
class Contender {
public:
    /// He plays three times a day, by when his energy and the exercises have come back.
    static constexpr std::chrono::hours betweenSittings{8};

    Contender(Seat& seat, CareerRecord& record, FightingStyle style, std::uint64_t seed)
        : seat(seat), record(record), fighter(seat, style, seed), gymnast(seat, seed) {}

    /// From the game's launch: the tutorials if it is his first, then the rewards, the gym and the gear, and bouts
    /// until his energy is spent or a title is won.
    void PlaySitting();

    /// Hears the opponent's name and the result of every bout.
    std::function<void(const std::string&, const BoutResult&)> onBout;

private:
    void LearnTheRopes();
    void ReachMenu();
    void Train();
    void FightInCareer();
    void FightNextBout(Tally& championship);

    Seat& seat;
    CareerRecord& record;
    Fighter fighter;
    Gymnast gymnast;
};

} // namespace Zembra::Korvan
