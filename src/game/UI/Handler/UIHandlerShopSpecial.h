#pragma once

#include "game/UI/Adapter/ShopAdapters.h"
#include "game/UI/Handler/UIHandler.h"
#include "game/UI/Widgets/UIKorvanToggle.h"

namespace Zembra::Korvan {

/// Switches the shop between its two lists. It stands on "ShopSpecial", where the commands find it.
class UIHandlerShopSpecial : public UIHandler {
public:
    std::string lastPanel; ///< Where `Back` leads.
    Ref<UIShopSpecialListAdapter> specialAdapter;
    Ref<UIShopRingListAdapter> ringAdapter;
    Ref<UIKorvanToggle> specialRings; ///< On for the rings.

    bool OnHandleAction(UIAction, const std::string&, UIEvent&) override { return false; }
    void Describe(Fields& fields) override;

    /// These show their list, read afresh. The first ring is never sold.
    void ShopSpecials();
    void ShopRings();

    /// The way in and out by the panel switcher, for a scene without a screen flow.
    void Shop();
    void Back() { uiSwitcher->Show(lastPanel); }

private:
    void ShowList(bool rings);
};

} // namespace Zembra::Korvan
