#pragma once

#include "framework/CS/Singleton.h"

namespace Zembra::Korvan {

/// Flags that last for one run and are never stored.
struct KorvanMem : Singleton<KorvanMem> {
    bool firstOpen = true;
    bool firstAd = true;
    bool dailyBonusShowed = false; ///< The daily bonus has opened by itself.
    bool shop = true;
    int playTimes = 0;
    bool showCareer = false; ///< The player has confirmed a boxer in a championship.
};

} // namespace Zembra::Korvan
