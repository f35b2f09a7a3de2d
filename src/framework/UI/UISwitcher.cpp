/*
 * Switches scene objects on and off by name and remembers the last two panels shown. The named
 * forms end in `Show` by object, which ignores null and leaves an object alone when its flag is
 * already right.
 */
#include "framework/UI/UISwitcher.h"

#include <algorithm>

namespace Zembra {
namespace {
const Registered<UISwitcher, UIlowbg> registered;
}

void UISwitcher::Show(std::string_view name) {
    bool isListed = false;
    for (const Ref<SceneObject>& panel : std::vector(panels)) {
        if (!panel || panel->Name().empty()) continue;
        const bool matches = panel->Name() == name;
        isListed |= matches;
        Show(panel, matches);
    }
    // By now the listed panels are hidden, even if this search finds nothing.
    if (!isListed) Show(SceneObjectHelper::GetSceneObject(name, panels), true);
}

void UISwitcher::Hide(std::string_view name) {
    Show(SceneObjectHelper::GetSceneObject(name, panels), false);
}

void UISwitcher::ShowPopup(std::string_view name) {
    Show(SceneObjectHelper::GetSceneObject(name, popups), true);
}

void UISwitcher::HidePopup(std::string_view name) {
    Show(SceneObjectHelper::GetSceneObject(name, popups), false);
}

void UISwitcher::Show(Ref<SceneObject> object, bool show) {
    if (!object) return;
    // Pop-ups never become `current`. Showing A, then B gives `current` B and `last` A; showing B
    // again changes neither.
    if (show && object != current && std::find(popups.begin(), popups.end(), object) == popups.end()) {
        last = std::exchange(current, object);
    }
    if (object->IsActiveSelf() != show) object->SetActiveRecursively(show);
}

void UIlowbg::OnUpdate() {
    if (!lg) return;
    lg->SetActive(true);
    lg->SetActiveRecursively(false);
}

} // namespace Zembra
