/*
 * Takes its list from `KorvanSqlite` at creation and prints the current item, if there is one, on
 * the debug pass.
 */
#include "game/UI/Selector/UISceneSelector.h"

#include "framework/CS/ClassHelper.h"
#include "game/Data/KorvanSqlite.h"
#include "host/core/Screen.h"
#include "host/ui/DebugGui.h"

namespace Zembra::Korvan {
namespace {
const Registered<UISceneSelector> registered;
}

void UISceneSelector::OnCreate() {
    SetItems(KorvanSqlite::GetInstance().GetScenes());
}

void UISceneSelector::OnDebugGui() {
    if (!Current()) return;
    // On a screen of 801 by 600, `half` is 400 by 300 and the four values below are 360, 150, 440
    // and 450.
    const Vec2 half = glm::floor(Screen::Size() / 2.0f);
    DebugGui::Text({0.9f * half.x, 0.5f * half.y, 1.1f * half.x, 1.5f * half.y}, ClassHelper::ToString(*Current()));
}

} // namespace Zembra::Korvan
