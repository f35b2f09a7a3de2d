/*
 * Passes a widget's action to the scene's `UIActionHandler`, with the widget itself as the source.
 */
#include "framework/UI/UIEvent.h"

#include "framework/UI/UIActionHandler.h"

namespace Zembra::inline UI {
namespace {
const Registered<UIEvent> registered;
}

bool UIEvent::DoAction() {
    return UIActionHandler::GetInstance().HandleAction(uiAction, actionValue, *this);
}

} // namespace Zembra::inline UI
