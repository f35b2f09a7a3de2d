#pragma once

#include "game/Json/Records.h"
#include "game/UI/Adapter/UIGridAdapter.h"
#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// The flags of one continent. A click on one chooses that nation.
class NationAdapter : public UIGridAdapter<Nation> {
private:
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnClick(const std::any& nation);
};

/// The two arrows that step through the continents.
class nationHandler : public UIHandler {
public:
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
};

} // namespace Zembra::Korvan
