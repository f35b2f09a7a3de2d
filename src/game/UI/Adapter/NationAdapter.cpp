/*
 * Draws a continent's flags and turns clicks into commands: NewNation for a flag, ContinentChange
 * for an arrow.
 */
#include "game/UI/Adapter/NationAdapter.h"

#include "framework/Res/ResManager.h"
#include "game/Commands/NamingCommands.h"
#include "game/UI/Widgets/UIClick.h"
#include "game/UI/Widgets/UIRes.h"

namespace Zembra::Korvan {
namespace {
const Registered<NationAdapter, nationHandler> registered;
}

Ref<SceneObject> NationAdapter::newView() {
    return ResManager::Instantiate("UI/nation_item", GetTransform());
}

void NationAdapter::ResetView(int index, Ref<SceneObject> view) {
    const std::shared_ptr<Nation> nation = GetItem(index);
    UIRes::Show(*view->GetComponent<Sprite>(), nation->Icon);
    GetChild<Label>(view, "name")->text = nation->Name;
    view->GetComponent<UIClick>()->Bind(nation, {this, &NationAdapter::OnClick});
}

void NationAdapter::OnClick(const std::any& nation) {
    // The cast must name the very type that ResetView bound, or std::any_cast throws.
    Commander::GetInstance().Execute<NewNation>(std::any_cast<Item>(nation));
}

bool nationHandler::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    // The "inv_" arrow passes true to ContinentChange and the plain one false. For an element with
    // another name the handler returns false and executes nothing.
    const bool right = uiEvent.Name() == "inv_arrowsnation";
    if (!right && uiEvent.Name() != "arrowsnation") return false;
    Commander::GetInstance().Execute<ContinentChange>(right);
    return true;
}

} // namespace Zembra::Korvan
