#pragma once

#include "game/Json/Records.h"

namespace Zembra::Korvan::inline Stores {

/// Gives the player, for good, what a special that he has just bought promises. The effect goes by the row's `Name`.
void ApplySpecial(const Props& special);

} // namespace Zembra::Korvan::inline Stores
