#pragma once

#include "players/Census.h"
#include "players/Seat.h"

#include <random>

namespace Zembra::Korvan {

/// What the random player has done, over all launches. Buttons are named "scene/widget".
struct Coverage {
    Census secondsInScenes, whims;
    Census buttonsSeen, buttonsPressed;
    Census payments;
};

/// Does whatever a hand, a window or a clock can do to the game, in any order and at any moment. He prefers the buttons
/// that he has pressed least, and boxes and follows lessons often enough to get everywhere.
///
/// Both calls throw at a fault, a negative balance, and time that stays slowed with nothing on the screen to say why.
class RandomPlayer {
public:
    RandomPlayer(Seat& seat, Coverage& coverage, std::uint64_t seed) : seat(seat), coverage(coverage), dice(seed) {}

    /// For that much real time, or until he has quit the game.
    void Play(double seconds);

    /// Proves that there is a way on from wherever he is: he sits a bout out to its end, makes for the main menu
    /// and enters the career. Throws when he does not get there.
    void FindWayHome();

private:
    struct Whim {
        const char* name;
        void (RandomPlayer::*act)();
        double inMenus, inAction; ///< How likely it is, against the others.
    };
    static const Whim whims[];

    void Click();
    void DoubleClick();
    void ClickTwo();
    void ClickBoth();
    void TapAnywhere();
    void Drag();
    void Hold();
    void Box();
    void GoBack();
    void LoseFocus();
    void Minimise();
    void ShiftClock();
    void Dawdle();

    void ActOnWhim();
    void MakeForHome();
    void EnterCareer();
    void Press(const InterfaceView::Target& button);
    void Tap(Vec2 point);
    /// Lifts the finger, which is at that point, and counts a payment that this makes.
    void Lift(Vec2 point);
    /// Fills in the open text entry; false when there is none.
    bool Type();
    void Check();
    void CheckBalances();

    /// A point on a button, or anywhere when there is none.
    Vec2 Aim();
    Vec2 Anywhere();
    double Between(double least, double most);
    /// As likely in each power of ten.
    double Magnitude(double least, double most);
    bool Chance(double share) { return Between(0, 1) < share; }

    Seat& seat;
    Coverage& coverage;
    std::mt19937_64 dice;

    double countedUntil = 0;  ///< In real time, as the next two.
    double timeSoundAt = 0;   ///< Time last ran as the screen said it should.
    double absorbedUntil = 0; ///< He only boxes, so that bouts and exercises come to their ends.
};

} // namespace Zembra::Korvan
