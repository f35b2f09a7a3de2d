#pragma once

#include "players/Seat.h"

#include <deque>
#include <random>

namespace Zembra::Korvan {

/// How well somebody boxes. Whoever it is stays within the limits of `Fighter`.
struct FightingStyle {
    float alertness; ///< The share of the opponent's wind-ups that he tries to dodge.
    bool isPatient;  ///< He waits for an opening, and until the gauge covers the punch.
};

namespace Styles {
inline constexpr FightingStyle beginner{0, false};
inline constexpr FightingStyle regular{0.7f, true};
inline constexpr FightingStyle expert{1, true};
} // namespace Styles

struct BoutResult {
    bool won = false;
    bool wentTheDistance = false;
    int seconds = 0;      ///< By the round clock.
    float healthLeft = 0; ///< As a share of his gauge.
};

/// Fights a bout as a person can: by touch, on what the screen showed a moment ago.
class Fighter {
public:
    static constexpr double reactionSeconds = 0.25;
    static constexpr double leastGesturesPerSecond = 2, mostGesturesPerSecond = 3;

    /// His whims come from `seed`, and leave the game's random numbers alone.
    Fighter(Seat& seat, FightingStyle style, std::uint64_t seed) : seat(seat), style(style), whims(seed) {}

    /// From the bout's scene to its result board. Throws when that never comes.
    BoutResult Fight();

private:
    struct Glance {
        double time = 0;
        bool isFighting = false, isTapGame = false, isOver = false;
        int clock = 0;
        float health = 0, stamina = 0;
        std::optional<Vec2> dodgeKey, rageKey, clinchKey;
    };

    static Glance Look();
    void Watch();
    void WatchForWindUp();
    /// These answer whether he has made a gesture.
    bool Box(const Glance& seen);
    bool Dodge(Vec2 key);
    bool Punch(float stamina);
    double Between(double least, double most);

    Seat& seat;
    FightingStyle style;
    std::mt19937_64 whims;

    std::deque<Glance> glances;    ///< The first is the newest that he has had time to take in.
    std::optional<double> dodgeAt; ///< In real time.
    double lastWindUp = 0;         ///< In game time, as the next: movements slow down with the game.
    double balancedAt = 0;         ///< His last punch or dodge is over.
    std::size_t nextHabit = 0;
};

} // namespace Zembra::Korvan
