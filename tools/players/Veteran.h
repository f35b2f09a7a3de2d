#pragma once

#include "players/Seat.h"

/// A player who is past every tutorial and hint, with a full purse and a boxer who wins quickly.
namespace Zembra::Korvan::Veteran {

/// Stores his progress, with that many opponents of the career beaten. For use ahead of the first scene.
void Save(int careerWins);

/// Waits for the main menu, and closes the pop-ups that open by themselves.
void ReachMenu(Seat& seat);

/// From the main menu into the next bout of the career, as it opens.
void EnterCareerBout(Seat& seat);

/// From the main menu to the result board of the next bout of the career.
void FightInCareer(Seat& seat);

} // namespace Zembra::Korvan::Veteran
