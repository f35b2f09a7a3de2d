#pragma once

#include "players/Seat.h"

#include <random>
#include <set>

namespace Zembra::Korvan {

/// Plays the gym's exercises by what the screen shows.
class Gymnast {
public:
    explicit Gymnast(Seat& seat, std::uint64_t seed = 1) : seat(seat), whims(seed) {}

    /// Waits for a bag's next marker to come within `lead` units of its circle, and throws its punch. A marker falls
    /// 280 units in a second. False when time is up first.
    bool Answer(float lead, bool withProperHand = true);
    /// Lets him answer again the markers that he has answered.
    void Forget() { answered.clear(); }

    /// From the gym panel through the exercise of that button, with its lesson, and back. His timing is a person's.
    void Exercise(const std::string& button);

private:
    Seat& seat;
    std::mt19937_64 whims;
    std::set<const void*> answered;
};

} // namespace Zembra::Korvan
