#pragma once

#include "framework/Stores/ItemInterfaces.h"
#include "host/reflect/Types.h"

namespace Zembra::inline Stores {

/// The rules of buying and using one kind of item. It holds no state: that is in the store it is given.
///
/// A purchase marks the item, pays, runs the item's own hook and only then tells the listener, which may be null.
/// Nothing is thrown: an error is a fault and the status `Fail`, and changes nothing in the store.
class StoreItem : public Reflected, public IBuy, public IUse, public std::enable_shared_from_this<StoreItem> {
public:
    int GetOneCostCount(IStore& store) const override { return store.GetOneCostCount(*this); }
    int GetCostRemaining(IStore& store) const override { return store.GetCostRemaining(*this); }
    bool CostEnough(IStore& store) const override { return store.CostEnough(*this); }
    void CostDecrease(IStore& store) const override { store.CostDecrease(*this); }
};

/// An item that is bought once and used once.
class NonconsumableItem : public StoreItem, public INonconsumable {
public:
    using StoreItem::Buy;
    using StoreItem::Use;
    void Buy(StoreListener* listener, IStore& store) override;
    void Use(StoreListener* listener, IStore& store) override;

    bool GetBought(IStore& store) const override { return store.GetBought(*this); }
    void SetBought(bool bought, IStore& store) const override { store.SetBought(*this, bought); }
    bool GetUsed(IStore& store) const override { return store.GetUsed(*this); }
    void SetUsed(bool used, IStore& store) const override { store.SetUsed(*this, used); }

protected:
    /// Uses it as part of a larger change: an error is left to the caller.
    UseStatus Spend(IStore& store);
};

/// An item that is bought and used in numbers; one, where no count is given.
class ConsumableItem : public StoreItem, public IConsumable {
public:
    using IConsumable::Buy;
    using IConsumable::Use;
    using StoreItem::Buy;
    using StoreItem::Use;
    void Buy(StoreListener* listener, IStore& store) override { Buy(1, listener, store); }
    void Use(StoreListener* listener, IStore& store) override { Use(1, listener, store); }
    void Buy(int count, StoreListener* listener, IStore& store) override;
    void Use(int count, StoreListener* listener, IStore& store) override;

    using StoreItem::CostDecrease;
    using StoreItem::CostEnough;
    bool CostEnough(int amount, IStore& store) const override { return store.CostEnough(*this, amount); }
    void CostDecrease(int amount, IStore& store) const override { store.CostDecrease(*this, amount); }

    int GetCurrentCount(IStore& store) const override { return store.GetCurrentCount(*this); }
    void Increase(int count, IStore& store) const override { store.Increase(*this, count); }
    void Decrease(int count, IStore& store) const override { store.Decrease(*this, count); }

protected:
    using IConsumable::OnBuy;
    using IConsumable::OnUse;
    void OnBuy(IStore& store) final { OnBuy(1, store); }
    void OnUse(IStore& store) final { OnUse(1, store); }

    /// Uses some as part of a larger change: an error is left to the caller.
    UseStatus Spend(int count, IStore& store);
};

} // namespace Zembra::inline Stores
