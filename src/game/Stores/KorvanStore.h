#pragma once

#include "framework/CS/Singleton.h"
#include "game/Stores/StoreItems.h"

namespace Zembra::Korvan::inline Stores {

/// The shop's back end, over the game database. An item's state is the counter of its `PropID`; every item must be an
/// `IProps` with a row.
class KorvanStore final : public IStore, public Singleton<KorvanStore> {
public:
    /// Any other index means coins too.
    static constexpr int coinsIndex = 0;
    static constexpr int bucksIndex = 1;

    /// Sets the continuous items of earlier runs listening again.
    KorvanStore();

    /// The item class that a row names, bound to the row. Throws `ContentError` when there is none.
    static std::shared_ptr<StoreItem> NewStoreItem(const std::shared_ptr<Props>& prop);

    /// These pay in bucks when the row says so and otherwise in coins, and store the row as the player's: both or
    /// neither. They post a `StoreEvent` and tell the listener, if there is one; a failed write is a fault and `Fail`.
    /// A special takes effect in the same step.
    void Buy(Props& prop, StoreListener* listener);
    void Buy(Skill& skill, StoreListener* listener);
    void Buy(Scene& ring, StoreListener* listener);
    void Buy(RagePunch& ragePunch, StoreListener* listener);

    void Transact(const std::function<void()>& work) override;

    int GetCurrentCount(const StoreItem& item) override;
    void Increase(const StoreItem& item, int count) override;
    void Decrease(const StoreItem& item, int count) override { Increase(item, -count); }

    int GetOneCostCount(const StoreItem& item) override;
    int GetCostRemaining(const StoreItem& item) override;
    using IStore::CostDecrease;
    /// Posts no event.
    void CostDecrease(const StoreItem& item, int amount) override;

    /// The setters only ever set their flag.
    bool GetBought(const StoreItem& item) override;
    void SetBought(const StoreItem& item, bool) override;
    bool GetUsed(const StoreItem& item) override;
    void SetUsed(const StoreItem& item, bool) override;

    void Register(std::shared_ptr<IContinuous> item) override;
    void Unregister(const IContinuous& item) override;

    int GetCurrency(int index) override;
    void SetCurrency(int index, int count) override;

private:
    void SetCount(const StoreItem& item, int count) { Increase(item, count - GetCurrentCount(item)); }
    void SaveNames() const;

    std::vector<std::string> names; ///< Of the classes of the running items, as stored.
    std::vector<std::shared_ptr<IContinuous>> continuous;
};

} // namespace Zembra::Korvan::inline Stores
