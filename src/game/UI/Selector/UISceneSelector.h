#pragma once

#include "framework/UI/AbsListSelector.h"
#include "game/Json/Records.h"

namespace Zembra::Korvan {

/// A list of the rings that shows the current one's row as debug text.
class UISceneSelector : public AbsListSelector<Scene> {
    void OnCreate() override;
    void OnDebugGui() override;
};

} // namespace Zembra::Korvan
