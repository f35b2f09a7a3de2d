#include "framework/Stores/ItemKinds.h"

#include "framework/Devs/Dev.h"

namespace Zembra::inline Stores {

void IContinuous::Begin(const std::shared_ptr<StoreItem>& self, IStore& store) {
    store.Register({self, this});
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
