#pragma once

#include "players/Fighter.h"

namespace Zembra::Korvan {

/// The sum of some bouts.
struct Tally {
    int bouts = 0, wins = 0, decisions = 0;
    double seconds = 0;
    double healthLeft = 0; ///< After the wins.

    void Add(const BoutResult& result);
    /// One line, with the averages.
    std::string ToString() const;
};

/// Has the stored player meet the boxer of that `No` again and again, as in the career but with no menu between the
/// bouts. The game must be open. Nothing is stored but the prizes.
Tally StageBouts(Seat& seat, Fighter& fighter, int opponentNo, int bouts);

} // namespace Zembra::Korvan
