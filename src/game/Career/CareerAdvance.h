#pragma once

#include "game/Json/Records.h"

namespace Zembra::Korvan {

/// Books the player's bout against his next opponent in a championship. A win goes into the standings and unlocks a
/// boxer for quick play; a loss goes on his record alone, so that he meets the same opponent again. Winning the
/// championship opens the next one and starts this one afresh.
///
/// All of it is stored, or it throws and neither the database nor `row` has changed.
void AdvanceCareer(const std::shared_ptr<Career>& row, bool playerWon);

} // namespace Zembra::Korvan
