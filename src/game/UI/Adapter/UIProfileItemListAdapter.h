#pragma once

#include "game/Data/BoxerInfo.h"
#include "game/Data/PropsListener.h"
#include "game/UI/Adapter/UIGridAdapter.h"

namespace Zembra::Korvan {

/// The items of the open category. A row's button buys its item if need be, and equips it; a click elsewhere on the row
/// is left to the screen handler, which tries the item on.
class UIProfileItemListAdapter : public UIGridAdapter<Props>, public PropsListener {
public:
    static constexpr int rowCount = 16; ///< It always has these. Those without an item are hidden.

    Ref<SceneObject> boxer; ///< The model.

    void Describe(Fields& fields) override;

    void Reset() override;
    /// Null for an object that is none of its rows.
    std::shared_ptr<Props> ItemOfRow(const SceneObject& row) const;

    void OnBuySuccess() override;
    void OnBuyFail() override;

private:
    Ref<SceneObject> newView() override;
    void ResetView(int index, Ref<SceneObject> view) override;
    void ShowBonuses(const Props& item, const Ref<SceneObject>& view);
    void ShowButton(const Props& item, const Ref<SceneObject>& view);
    void OnClick(const std::any& clicked);
    void Equip(const std::shared_ptr<Props>& item);

    std::shared_ptr<BoxerInfo> stored; ///< The player as saved: the model may be wearing something on trial.
};

} // namespace Zembra::Korvan
