#pragma once

#include "framework/Stores/IStore.h"
#include "game/Json/Records.h"
#include "game/UI/Adapter/UIGridAdapter.h"

#include <any>

/// The shop's two lists. A row's button buys it; a shortfall is the store's to report.
namespace Zembra::Korvan {

/// The specials, which take effect as they are bought.
class UIShopSpecialListAdapter : public UIGridAdapter<Props>, public StoreListener {
private:
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnClick(const std::any& record);
    void OnBuy(BuyStatus status) override;
    void OnUse(UseStatus) override {}

    Item buyProp; ///< Of the purchase under way.
};

/// The rings of quick play.
class UIShopRingListAdapter : public UIGridAdapter<Scene>, public StoreListener {
private:
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void OnClick(const std::any& record);
    void OnBuy(BuyStatus status) override;
    void OnUse(UseStatus) override {}
};

} // namespace Zembra::Korvan
