#pragma once

#include "framework/CS/DontDestroy.h"

namespace Zembra::Korvan {

/// The work of each launch: upgrades what earlier builds stored, counts the launch, and from then on the play time.
class GlobalManager : public DontDestroy<GlobalManager> {
private:
    void OnBecomeInstance() override;
    void OnStart() override;
    void OnUpdate() override;

    double lastUpdate = 0; ///< The game time at which play time was last counted.
};

} // namespace Zembra::Korvan
