/*
 * Carries out buying and using as one store transaction each. A change checks its conditions,
 * updates the store, runs the item's hook and returns a status, which the listener hears after the
 * transaction. Spend holds the use step alone, so that a purchase hook can call it inside the
 * purchase's own transaction.
 */
#include "framework/Stores/StoreItem.h"

#include "framework/Devs/Dev.h"
#include "host/core/Faults.h"

namespace Zembra::inline Stores {
namespace {

/// Makes one change of the store, whole or not at all, and tells the listener how it went.
template <class Status, class Change>
void Attempt(IStore& store, StoreListener* listener, void (StoreListener::*tell)(Status), Change change) {
    Status status = Status::Fail;
    // The status is reset because the change may already have returned Success when the
    // transaction itself throws.
    if (!Guard("store", [&] { store.Transact([&] { status = change(); }); })) status = Status::Fail;
    // Told outside the transaction and under its own guard, so a throwing listener cannot undo the
    // deal.
    if (listener) Guard("store listener", [&] { (listener->*tell)(status); });
}

} // namespace

void NonconsumableItem::Buy(StoreListener* listener, IStore& store) {
    Dev::Log::D("Buy");
    Attempt(store, listener, &StoreListener::OnBuy, [&] {
        const bool bought = GetBought(store);
        Dev::Log::D(bought ? "Bought" : "NotBought");
        if (bought) return BuyStatus::Fail_Bought;
        if (!CostEnough(store)) return BuyStatus::Fail_NotEnough;
        SetBought(true, store);
        CostDecrease(store);
        OnBuy(store);
        return BuyStatus::Success;
    });
}

void NonconsumableItem::Use(StoreListener* listener, IStore& store) {
    Attempt(store, listener, &StoreListener::OnUse, [&] { return Spend(store); });
}

// Opens no transaction itself: an exception from the hook undoes the surrounding purchase too.
UseStatus NonconsumableItem::Spend(IStore& store) {
    if (GetUsed(store)) return UseStatus::Fail_Used;
    SetUsed(true, store);
    OnUse(store);
    return UseStatus::Success;
}

void ConsumableItem::Buy(int count, StoreListener* listener, IStore& store) {
    Attempt(store, listener, &StoreListener::OnBuy, [&] {
        // Three at a price of 20 need a balance of 60; with 59 nothing is bought, not even two.
        const int amount = count * GetOneCostCount(store);
        if (!CostEnough(amount, store)) return BuyStatus::Fail_NotEnough;
        Increase(count, store);
        CostDecrease(amount, store);
        OnBuy(count, store);
        return BuyStatus::Success;
    });
}

void ConsumableItem::Use(int count, StoreListener* listener, IStore& store) {
    Attempt(store, listener, &StoreListener::OnUse, [&] { return Spend(count, store); });
}

UseStatus ConsumableItem::Spend(int count, IStore& store) {
    if (GetCurrentCount(store) < count) return UseStatus::Fail_NotEnough;
    Decrease(count, store);
    OnUse(count, store);
    return UseStatus::Success;
}

} // namespace Zembra::inline Stores
