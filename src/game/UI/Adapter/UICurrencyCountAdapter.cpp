/*
 * Writes the store's two balances into labels, with thousands separated by commas. It draws them
 * once at start, then again on each StoreEvent that reports a currency update.
 */
#include "framework/Stores/StoreEvent.h"
#include "game/Stores/KorvanStore.h"
#include "game/Utils/StringUtils.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Keeps two labels at the balances. Either may be left out.
class UICurrencyCountAdapter : public Component {
public:
    Ref<Label> coinsCount, cashCount;

    void Describe(Fields& fields) override { fields("coinsCount", coinsCount)("cashCount", cashCount); }

private:
    void OnStart() override {
        // The first drawing cannot wait for an event, as one comes only with a later change.
        UpdateCount();
        EventManager::GetInstance().Register<StoreEvent>({this, &UICurrencyCountAdapter::OnStoreEvent});
    }

    void OnStoreEvent(const StoreEvent& event) {
        // Store events of other types leave the labels as they are.
        if (event.storeEventType == StoreEventType::CurrencyUpdate) UpdateCount();
    }

    void UpdateCount() {
        KorvanStore& store = KorvanStore::GetInstance();
        if (cashCount) cashCount->text = StringUtils::AddComma(store.GetCurrency(KorvanStore::bucksIndex));
        if (coinsCount) coinsCount->text = StringUtils::AddComma(store.GetCurrency(KorvanStore::coinsIndex));
    }
};

namespace {
const Registered<UICurrencyCountAdapter> registered;
}

} // namespace Zembra::Korvan
