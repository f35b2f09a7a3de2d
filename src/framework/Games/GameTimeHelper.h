#pragma once

#include "host/time/Time.h"

namespace Zembra::inline Games::GameTimeHelper {

/// Sets the time scale, but leaves a paused game paused. The pause itself uses `Time::SetScale`.
inline void TimeScale(float scale) {
    if (Time::Scale() != 0) Time::SetScale(scale);
}

} // namespace Zembra::inline Games::GameTimeHelper
