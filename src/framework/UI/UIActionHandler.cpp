/*
 * Offers a widget's action to the subscribed handlers, and unless the last one asked claims it,
 * carries out the built-in meaning: panels and pop-ups through `UISwitcher`, scenes through
 * `SceneManager`. A handler is skipped once the owner it was subscribed with is gone.
 */
#include "framework/UI/UIActionHandler.h"

#include "framework/Devs/Dev.h"
#include "framework/Devs/DevException.h"
#include "framework/Scenes/SceneManager.h"
#include "framework/UI/UISwitcher.h"

namespace Zembra {
namespace {
const Registered<UIActionHandler> registered;
}

void UIActionHandler::OnCreate() {
    if (IsDuplicate()) throw DevException("There are more than one UIActionHandler instance!!!");
    SceneSingleton::OnCreate();
}

void UIActionHandler::Subscribe(Component& owner, OnHandleAction handler) {
    onHandleAction.push_back({&owner, std::move(handler)});
}

void UIActionHandler::Unsubscribe(Component& owner) {
    // An owner may have subscribed several handlers; all of them go at once.
    std::erase_if(onHandleAction, [&](const Subscriber& each) { return each.owner.Get() == &owner; });
}

bool UIActionHandler::HandleAction(UIAction uiAction, std::string actionValue, UIEvent& uiEvent) {
    UISwitcher& uiSwitcher = UISwitcher::GetInstance();
    Dev::Log::D("HandleAction:", uiEvent.Name());

    // The last answer decides, but any claim counts as taking the action.
    bool handled = false, claimed = false;
    // The loop runs over a copy, so a handler may subscribe or unsubscribe meanwhile; such a
    // change counts from the next action on.
    for (const Subscriber& each : std::vector(onHandleAction)) {
        // With the answers true, then false, `claimed` stays true but `handled` ends false, so the
        // built-in meaning still runs.
        if (each.owner) claimed |= handled = each.handler(uiAction, actionValue, uiEvent);
    }
    if (handled) return true;

    switch (uiAction) {
    case UIAction::Custom: break;
    case UIAction::ShowPanel: uiSwitcher.Show(actionValue); break;
    case UIAction::HidePanel: uiSwitcher.Hide(actionValue); break;
    case UIAction::ShowPopup: uiSwitcher.ShowPopup(actionValue); break;
    case UIAction::HidePopup: uiSwitcher.HidePopup(actionValue); break;
    case UIAction::OpenScene: SceneManager::GetInstance().LoadLevelAsync(actionValue, *this); break;
    }
    return claimed || uiAction != UIAction::Custom;
}

} // namespace Zembra
