#pragma once

#include "players/Seat.h"

/// Follows the tutorials, knowing nothing but what the screen tells him.
namespace Zembra::Korvan::Pupil {

/// Does once what the lesson on the screen asks for. False when it asks for nothing.
bool Obey(Seat& seat);

/// Reads and obeys lesson after lesson until the condition holds. Throws when they lead nowhere.
void LearnUntil(Seat& seat, const std::string& what, const std::function<bool()>& holds);

/// The same, until no lesson shows.
void FinishLessons(Seat& seat);

/// Takes the steps of the naming screen.
void NameBoxer(Seat& seat);

} // namespace Zembra::Korvan::Pupil
