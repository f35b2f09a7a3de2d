/*
 * Queues posted toasts and shows the head for `showTime`. `OnUpdate` starts a routine for a head
 * that is not yet shown; hiding a toast takes it off the queue, which lets the next one in.
 */
#include "framework/UI/UIToaster.h"

#include "framework/Events/EventManager.h"

namespace Zembra::inline UI {

void UIToaster::OnStart() {
    EventManager::GetInstance().Register<UIToastEvent>({this, &UIToaster::OnToastEvent});
}

void UIToaster::OnUpdate() {
    const std::scoped_lock lock(mutex);
    if (!uiToastEvents.empty() && uiToastEvents.front() != uiToastEvent) StartRoutine(Process(uiToastEvents.front()));
}

void UIToaster::OnToastEvent(const UIToastEvent& event) {
    // Toasts are told apart by pointer, so two with the same text are separate entries.
    const Toast toast = std::make_shared<UIToastEvent>(event);
    const std::scoped_lock lock(mutex);
    if (event.toastType == UIToastType::Now) {
        Hide(uiToastEvent);
        uiToastEvents.push_front(toast);
    } else {
        uiToastEvents.push_back(toast);
    }
}

Routine UIToaster::Process(Toast toast) {
    Show(toast);
    co_await Wait(showTime);
    Hide(toast);
}

void UIToaster::Show(const Toast& toast) {
    uiToastEvent = toast;
    Guard("UIToaster", [&] { OnShow(*toast); });
}

// Takes a copy because `OnToastEvent` passes `uiToastEvent` itself: through a reference, the reset
// below would leave null to erase instead of the toast.
void UIToaster::Hide(Toast toast) {
    Guard("UIToaster", [&] { OnHide(toast.get()); });
    const std::scoped_lock lock(mutex);
    if (uiToastEvent == toast) uiToastEvent = nullptr;
    std::erase(uiToastEvents, toast);
}

} // namespace Zembra::inline UI
