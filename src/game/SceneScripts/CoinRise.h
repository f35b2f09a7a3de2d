#pragma once

#include "framework/CS/SceneSingleton.h"

namespace Zembra::Korvan {

/// Starts the coins that rise from the tutorial's gift. It lasts for the whole run, as its holder does.
class uppanelStart : public SceneSingleton<uppanelStart> {
public:
    static constexpr const char* holderName = "_UIEffect";

    static uppanelStart& Getinstance() { return GetInstance(); }

    /// Enables the `uppanel` of "chooseyourfighterpanel", if there is one.
    void begin();
};

} // namespace Zembra::Korvan
