#pragma once

#include <functional>
#include <memory>

namespace Zembra::inline Stores {

class IContinuous;
class StoreItem;

enum class BuyStatus { Success, Fail, Fail_NotEnough, Fail_Bought };
enum class UseStatus { Success, Fail, Fail_NotEnough, Fail_Used };

/// Hears the outcome of a purchase or a use, inside the call.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnBuy(BuyStatus status) = 0;
    virtual void OnUse(UseStatus status) = 0;
};

/// Where the state of shop items and the balances live.
class IStore {
public:
    virtual ~IStore() = default;

    /// Runs `work` so that all of its changes are kept, or none when it throws. It may be nested.
    virtual void Transact(const std::function<void()>& work) = 0;

    /// How many of a countable item are owned.
    virtual int GetCurrentCount(const StoreItem& item) = 0;
    virtual void Increase(const StoreItem& item, int count) = 0;
    virtual void Decrease(const StoreItem& item, int count) = 0;

    /// The price of one, and the balance of the item's currency.
    virtual int GetOneCostCount(const StoreItem& item) = 0;
    virtual int GetCostRemaining(const StoreItem& item) = 0;

    /// The flags of a one-time item.
    virtual bool GetBought(const StoreItem& item) = 0;
    virtual void SetBought(const StoreItem& item, bool bought) = 0;
    virtual bool GetUsed(const StoreItem& item) = 0;
    virtual void SetUsed(const StoreItem& item, bool used) = 0;

    /// `amount` is in the item's currency; without it, the price of one.
    bool CostEnough(const StoreItem& item) { return CostEnough(item, GetOneCostCount(item)); }
    void CostDecrease(const StoreItem& item) { CostDecrease(item, GetOneCostCount(item)); }
    bool CostEnough(const StoreItem& item, int amount) { return GetCostRemaining(item) >= amount; }
    virtual void CostDecrease(const StoreItem& item, int amount) = 0;

    /// Keeps a listening item, or drops it.
    virtual void Register(std::shared_ptr<IContinuous> item) = 0;
    virtual void Unregister(const IContinuous& item) = 0;

    /// The balance of a currency by its index. It has no lower bound.
    virtual int GetCurrency(int index) = 0;
    virtual void SetCurrency(int index, int count) = 0;
    void IncreaseCurrency(int index, int count) { SetCurrency(index, GetCurrency(index) + count); }
    void DecreaseCurrency(int index, int count) { IncreaseCurrency(index, -count); }
};

} // namespace Zembra::inline Stores
