#pragma once

#include "game/Career/CareerManager.h"
#include "game/UI/Adapter/UIGridAdapter.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// A championship's standings. It also keeps the player's rank and the championship's title ("careerleve") on screen.
class UIRankListAdapter : public UIGridAdapter<CareerManager::StatInfo> {
public:
    Ref<Label> rank1; ///< The bare number.
    Ref<Label> rank2; ///< With its caption.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;

    int rank = 0;            ///< 0 without a championship,
    std::string titleSprite; ///< and empty.
};

} // namespace Zembra::Korvan
