#pragma once

#include "framework/Stores/IStore.h"

namespace Zembra::inline Stores {

/// Can be bought. Here and below, the listener may be null, and the `On` hooks are the item's own part of the deal.
class IBuy {
public:
    virtual ~IBuy() = default;

    virtual int GetOneCostCount(IStore& store) const = 0;
    virtual int GetCostRemaining(IStore& store) const = 0;
    virtual bool CostEnough(IStore& store) const = 0;
    virtual void CostDecrease(IStore& store) const = 0;

    virtual void Buy(StoreListener* listener, IStore& store) = 0;
    void Buy(IStore& store) { Buy(nullptr, store); }

protected:
    virtual void OnBuy(IStore& store) = 0;
};

/// Can be used.
class IUse {
public:
    virtual ~IUse() = default;

    virtual void Use(StoreListener* listener, IStore& store) = 0;
    void Use(IStore& store) { Use(nullptr, store); }

protected:
    virtual void OnUse(IStore& store) = 0;
};

/// Is bought once and used once.
class INonconsumable {
public:
    virtual ~INonconsumable() = default;

    virtual bool GetBought(IStore& store) const = 0;
    virtual void SetBought(bool bought, IStore& store) const = 0;
    virtual bool GetUsed(IStore& store) const = 0;
    virtual void SetUsed(bool used, IStore& store) const = 0;
};

/// Is bought and used in numbers. An `amount` is in the item's currency.
class IConsumable {
public:
    virtual ~IConsumable() = default;

    virtual bool CostEnough(int amount, IStore& store) const = 0;
    virtual void CostDecrease(int amount, IStore& store) const = 0;

    virtual int GetCurrentCount(IStore& store) const = 0;
    virtual void Increase(int count, IStore& store) const = 0;
    virtual void Decrease(int count, IStore& store) const = 0;

    virtual void Buy(int count, StoreListener* listener, IStore& store) = 0;
    virtual void Use(int count, StoreListener* listener, IStore& store) = 0;
    void Buy(int count, IStore& store) { Buy(count, nullptr, store); }
    void Use(int count, IStore& store) { Use(count, nullptr, store); }

protected:
    virtual void OnBuy(int count, IStore& store) = 0;
    virtual void OnUse(int count, IStore& store) = 0;
};

} // namespace Zembra::inline Stores
