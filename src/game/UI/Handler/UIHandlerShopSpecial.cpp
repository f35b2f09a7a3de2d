/*
 * Fills the special shop's panel with one of two lists, specials or rings, and remembers the panel
 * it was opened from. `Shop` is the way in and starts with the specials; `ShowList` keeps exactly
 * one list active.
 */
#include "game/UI/Handler/UIHandlerShopSpecial.h"

#include "game/Data/KorvanSqlite.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerShopSpecial> registered;

constexpr const char* shopPanel = "shopspecialpanel";

} // namespace

void UIHandlerShopSpecial::Describe(Fields& fields) {
    fields("lastPanel", lastPanel)("specialAdapter", specialAdapter)("ringAdapter", ringAdapter);
    fields("specialRings", specialRings);
}

void UIHandlerShopSpecial::ShopSpecials() {
    ShowList(false);
    specialAdapter->SetItems(KorvanSqlite::GetInstance().GetShopSpectials());
    specialAdapter->Reset();
}

void UIHandlerShopSpecial::ShopRings() {
    ShowList(true);
    Rows<Scene> rings = KorvanSqlite::GetInstance().GetScenes();
    // The first scene is not offered. The check is needed because erasing from an empty list is
    // undefined.
    if (!rings.empty()) rings.erase(rings.begin());
    ringAdapter->SetItems(std::move(rings));
    ringAdapter->Reset();
}

void UIHandlerShopSpecial::ShowList(bool rings) {
    specialAdapter->uiPanel->Owner().SetActiveRecursively(!rings);
    ringAdapter->uiPanel->Owner().SetActiveRecursively(rings);
    specialRings->SetState(rings);
}

void UIHandlerShopSpecial::Shop() {
    const Ref<SceneObject> shown = uiSwitcher->current;
    // Reopening the shop, or coming from `buckspanel`, keeps the earlier `lastPanel`.
    if (shown && shown->Name() != shopPanel && shown->Name() != "buckspanel") lastPanel = shown->Name();
    uiSwitcher->Show(shopPanel);
    ShopSpecials();
}

} // namespace Zembra::Korvan
