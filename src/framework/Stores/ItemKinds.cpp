/*
 * Connects continuous items to the store and makes some purchases count as a use at once.
 */
#include "framework/Stores/ItemKinds.h"

#include "framework/Devs/Dev.h"

namespace Zembra::inline Stores {

void IContinuous::Register(IStore& store) {
    // The pointer shares ownership of the whole item but points at its IContinuous part.
    store.Register({dynamic_cast<StoreItem&>(*this).shared_from_this(), this});
}

void IContinuous::Begin(IStore& store) {
    Register(store);
    StartListening(store);
}

void ContinuousItem::OnBuy(IStore& store) {
    Dev::Log::D("OnBuy");
    Spend(store);
}

void ImmeConsumableItem::OnBuy(int count, IStore& store) {
    Dev::Log::D("OnBuy");
    Spend(count, store);
}

} // namespace Zembra::inline Stores
