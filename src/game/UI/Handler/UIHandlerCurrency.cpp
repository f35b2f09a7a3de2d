/*
 * Leads the player to the coins or the bucks screen, either on a CurrencyEvent or after a purchase
 * that could not be paid. In the second case the shortfall is stored first, and its currency
 * decides the screen.
 */
#include "game/UI/Handler/UIHandlerCurrency.h"

#include "framework/Stores/StoreEvent.h"
#include "game/Data/KorvanSqlite.h"
#include "game/UI/Handler/UIHandlerTitle.h"
#include "game/UI/UIEpic/KorvanUIEpic.h"

namespace Zembra::Korvan {

/// Takes the player to the screen of whichever currency a purchase lacked.
class UIHandlerOutOfCurrency : public UIHandler {
public:
    bool OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) override {
        if (uiEvent.Name() == "btn_buycurrency") OK();
        if (uiEvent.Name() != "close01") return false;
        Close();
        return true;
    }

private:
    void OnStart() override {
        Close();
        EventManager::GetInstance().Register<StoreEvent>({this, &UIHandlerOutOfCurrency::OnStoreEvent});
    }

    void OnStoreEvent(const StoreEvent& event) {
        // Other store events, such as CurrencyUpdate, must not overwrite the stored shortfall.
        if (event.storeEventType != StoreEventType::CurrencyNotEnough) return;
        storeEvent = event;
        OK();
    }

    void OK() {
        using enum UIHandlerCurrency::Currency;
        // The buy button can arrive before any shortfall has been recorded, and then there is no
        // currency to choose.
        if (!storeEvent) return;
        Close();
        UIHandlerTitle::BuyCurrency(storeEvent->value == KorvanSqlite::CURRENCY_COINS ? Coins : Bucks);
    }

    void Close() { uiSwitcher->HidePopup("outofcurrencypanel"); }

    // Kept after use, so the buy button can lead to the same currency again.
    std::optional<StoreEvent> storeEvent; ///< The last shortfall.
};

namespace {
const Registered<UIHandlerCurrency, UIHandlerOutOfCurrency> registered;
}

void UIHandlerCurrency::OnStart() {
    EventManager::GetInstance().Register<CurrencyEvent>({this, &UIHandlerCurrency::OnCurrencyEvent});
}

void UIHandlerCurrency::Show(Currency currency) {
    using Screens = KorvanUIEpic::CharacterName;
    const Ref<KorvanUIEpic> epic = KorvanUIEpic::GetInstance();
    if (!epic) return;
    // The flag is shared with UIHandlerTitle and is set before the screen changes.
    UIHandlerTitle::iscoins = currency == Currency::Coins;
    epic->Usurp(UIHandlerTitle::iscoins ? Screens::CurrencyCoins : Screens::CurrencyBucks);
}

} // namespace Zembra::Korvan
