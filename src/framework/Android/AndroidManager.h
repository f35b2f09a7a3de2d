#pragma once

#include "framework/CS/Singleton.h"
#include "framework/Devs/Dev.h"

namespace Zembra {

/// What the device can do.
class AndroidManager : public Singleton<AndroidManager> {
public:
    AndroidManager() { Dev::Log::D("androidVersion:", androidVersion); }

    /// Whether to use the high-quality rings, models and textures. Every device that runs the game can.
    bool largeThan23() const { return true; }

    const int androidVersion = 11;
};

} // namespace Zembra
