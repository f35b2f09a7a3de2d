#pragma once

#include "players/Seat.h"

/// Spends what has been earned, by clicks. He knows his purse and the price lists from the database, whose rows the
/// screens show. He watches no video and buys no special.
namespace Zembra::Korvan::Shopper {

/// The skills that he wants, in the order of their slots.
inline constexpr const char* wantedSkills[] = {"Skill_10", "Skill_4"};

/// From the main menu and back: puts on the gear that adds the most for his coins.
void BuyGear(Seat& seat);

/// On the gym panel: buys his skills, with the second slot, and the attribute points that are worth their price.
void BuyTraining(Seat& seat);

/// In the main menu: claims the rewards of achievements.
void ClaimAchievements(Seat& seat);

} // namespace Zembra::Korvan::Shopper
