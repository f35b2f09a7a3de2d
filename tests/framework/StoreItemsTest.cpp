/*
 * Drives the item kinds through Buy and Use against a fixture that is wallet, stock and listener
 * at once. The items call back into the fixture, which keeps balance, count and flags in `state`
 * and appends each reported status to `trace`. Comparing the trace as one string checks both the
 * statuses and their order.
 */
#include "framework/Stores/ItemKinds.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

/// A store of one item at 50, which is its own listener.
class ShopItems : public EngineTest, public IStore, public StoreListener {
public:
    // Kept in one struct so that Transact can save and restore it by plain assignment. `kept` and
    // `trace` stay outside, so a rollback does not undo them.
    struct State {
        int balance = 0;
        int count = 0;
        bool bought = false;
        bool used = false;
    } state;
    std::shared_ptr<IContinuous> kept;
    std::string trace;

    // Restores the state when the work throws, then throws again so that the caller still learns
    // of the failure.
    void Transact(const std::function<void()>& work) override {
        const State before = state;
        try {
            work();
        } catch (...) {
            state = before;
            throw;
        }
    }
    int GetCurrentCount(const StoreItem&) override { return state.count; }
    void Increase(const StoreItem&, int count) override { state.count += count; }
    void Decrease(const StoreItem&, int count) override { state.count -= count; }
    int GetOneCostCount(const StoreItem&) override { return 50; }
    int GetCostRemaining(const StoreItem&) override { return state.balance; }
    bool GetBought(const StoreItem&) override { return state.bought; }
    void SetBought(const StoreItem&, bool bought) override { state.bought = bought; }
    bool GetUsed(const StoreItem&) override { return state.used; }
    void SetUsed(const StoreItem&, bool used) override { state.used = used; }
    void CostDecrease(const StoreItem&, int amount) override { state.balance -= amount; }
    void Register(std::shared_ptr<IContinuous> item) override { kept = item; }
    void Unregister(const IContinuous&) override { kept = nullptr; }
    int GetCurrency(int) override { return state.balance; }
    void SetCurrency(int, int count) override { state.balance = count; }

    void OnBuy(BuyStatus status) override { trace += EnumName(status) + " "; }
    void OnUse(UseStatus status) override { trace += "use:" + EnumName(status) + " "; }
};

struct Charm : ContinuousItem {
    // Writes to the listener's trace to show which comes first. The cast holds only while the
    // fixture itself is passed as the store.
    void StartListening(IStore& store) override { static_cast<ShopItems&>(store).trace += "listening "; }
    void StopListening(IStore&) override {}
    void OnHappen(IStore&) override {}
};

TEST_F(ShopItems, AOneTimeItemIsPaidOnceAndTakesEffectBeforeTheListenerHears) {
    const auto charm = std::make_shared<Charm>();
    // 49 is one short of the price. The balance is put back to 50 for the third try, so only the
    // earlier purchase can refuse it.
    for (const int balance : {49, 50, 50}) {
        state.balance = balance;
        charm->Buy(this, *this);
    }
    charm->Use(this, *this);
    EXPECT_EQ(trace, "Fail_NotEnough listening Success Fail_Bought use:Fail_Used ");
    EXPECT_EQ(state.balance, 50);
    EXPECT_EQ(kept, charm);
}

TEST_F(ShopItems, CountableItemsCostTheirNumberTimesThePrice) {
    struct Tonic : ConsumableItem {
        void OnBuy(int, IStore&) override {}
        void OnUse(int, IStore&) override {}
    } tonic;
    // Four cost 200 and are refused; three cost 150 and leave 10. Using two of the three leaves
    // one, too few for the second use.
    state.balance = 160;
    tonic.Buy(4, this, *this);
    tonic.Buy(3, this, *this);
    tonic.Use(2, this, *this);
    tonic.Use(2, this, *this);
    EXPECT_EQ(trace, "Fail_NotEnough Success use:Success use:Fail_NotEnough ");
    EXPECT_EQ(state.balance, 10);
    EXPECT_EQ(state.count, 1);
}

TEST_F(ShopItems, AnItemThatFailsToTakeEffectCostsNothing) {
    struct Dud : ImmediateItem {
        void OnUse(IStore&) override { throw std::runtime_error("broken"); }
    } dud;
    state.balance = 50;
    dud.Buy(this, *this);
    EXPECT_EQ(trace, "Fail ");
    EXPECT_EQ(state.balance, 50);
    EXPECT_FALSE(state.bought);
    // The exception does not leave Buy: it becomes the status Fail and one recorded fault.
    EXPECT_EQ(TakeFaults().size(), 1U);
}

} // namespace
} // namespace Zembra
