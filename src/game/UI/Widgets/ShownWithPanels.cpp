/*
 * Looks at the panels in every late update and switches `shown` only when its own flag differs
 * from the result.
 */
#include "game/UI/Widgets/ShownWithPanels.h"

#include <algorithm>

namespace Zembra::Korvan {
namespace {

const Registered<ShownWithPanels> registered;

} // namespace

void ShownWithPanels::OnLateUpdate() {
    // An empty reference counts as inactive, and an empty list hides `shown`.
    const bool isShown =
        std::ranges::any_of(panels, [](const Ref<SceneObject>& panel) { return panel && panel->IsActive(); });
    if (shown->IsActiveSelf() != isShown) shown->SetActive(isShown);
}

} // namespace Zembra::Korvan
