#pragma once

#include "framework/Stores/IStore.h"
#include "host/reflect/Types.h"

namespace Zembra::inline Stores {

/// The rules of buying and using one kind of item. It holds no state: that is in the store it is given.
///
/// A purchase marks the item, pays, runs the item's own hook and only then tells the listener, which may be null.
/// Nothing is thrown: an error is a fault and the status `Fail`, and changes nothing in the store.
class StoreItem : public Reflected, public std::enable_shared_from_this<StoreItem> {
public:
    virtual void Buy(StoreListener* listener, IStore& store) = 0;
    virtual void Use(StoreListener* listener, IStore& store) = 0;
    void Buy(IStore& store) { Buy(nullptr, store); }
    void Use(IStore& store) { Use(nullptr, store); }

    int GetOneCostCount(IStore& store) const { return store.GetOneCostCount(*this); }
    int GetCostRemaining(IStore& store) const { return store.GetCostRemaining(*this); }
    bool CostEnough(IStore& store) const { return store.CostEnough(*this); }
    void CostDecrease(IStore& store) const { store.CostDecrease(*this); }
};

/// An item that is bought once and used once.
class NonconsumableItem : public StoreItem {
public:
    using StoreItem::Buy;
    using StoreItem::Use;
    void Buy(StoreListener* listener, IStore& store) override;
    void Use(StoreListener* listener, IStore& store) override;

    bool GetBought(IStore& store) const { return store.GetBought(*this); }
    void SetBought(bool bought, IStore& store) const { store.SetBought(*this, bought); }
    bool GetUsed(IStore& store) const { return store.GetUsed(*this); }
    void SetUsed(bool used, IStore& store) const { store.SetUsed(*this, used); }

protected:
    virtual void OnBuy(IStore& store) = 0;
    virtual void OnUse(IStore& store) = 0;

    /// Uses it as part of a larger change: an error is left to the caller.
    UseStatus Spend(IStore& store);
};

/// An item that is bought and used in numbers; one, where no count is given.
class ConsumableItem : public StoreItem {
public:
    using StoreItem::Buy;
    using StoreItem::Use;
    void Buy(StoreListener* listener, IStore& store) override { Buy(1, listener, store); }
    void Use(StoreListener* listener, IStore& store) override { Use(1, listener, store); }
    void Buy(int count, StoreListener* listener, IStore& store);
    void Use(int count, StoreListener* listener, IStore& store);

    int GetCurrentCount(IStore& store) const { return store.GetCurrentCount(*this); }
    void Increase(int count, IStore& store) const { store.Increase(*this, count); }
    void Decrease(int count, IStore& store) const { store.Decrease(*this, count); }

protected:
    virtual void OnBuy(int count, IStore& store) = 0;
    virtual void OnUse(int count, IStore& store) = 0;

    /// Uses some as part of a larger change: an error is left to the caller.
    UseStatus Spend(int count, IStore& store);
};

} // namespace Zembra::inline Stores
