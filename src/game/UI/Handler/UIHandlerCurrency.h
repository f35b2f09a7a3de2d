#pragma once

#include "framework/Events/IEvent.h"
#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// Opens the coins or the bucks screen when the event bus asks for it.
class UIHandlerCurrency : public UIHandler {
public:
    enum class Currency { Bucks, Coins };

    struct CurrencyEvent : IEvent {
        Currency currency = Currency::Bucks;
    };

    bool OnHandleAction(UIAction, const std::string&, UIEvent&) override { return false; }

    /// Does nothing in a scene without a screen flow.
    static void Show(Currency currency);

private:
    void OnStart() override;
    void OnCurrencyEvent(const CurrencyEvent& event) { Show(event.currency); }
};

} // namespace Zembra::Korvan
