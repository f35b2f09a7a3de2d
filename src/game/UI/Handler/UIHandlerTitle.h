#pragma once

#include "game/UI/Handler/UIHandlerCurrency.h"

namespace Zembra::Korvan {

/// The title bar's buttons: the ways to the two currency screens, and the energy pop-up with its refill.
class UIHandlerTitle : public UIHandler {
public:
    static inline bool openmoreen = false; ///< A button has opened the energy pop-up.
    static inline bool iscoins = false;    ///< The currency screen shows its coins side.

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    static void BuyCurrency(UIHandlerCurrency::Currency currency);
    /// Opens one registered copy of the energy pop-up.
    static void OpenEnergyPopup(std::string_view name);
    /// Closes every copy.
    static void CloseEnergyPopups();
};

} // namespace Zembra::Korvan
