/*
 * Sells database rows to the player and keeps what he owns as counters in the game database. Every
 * `Buy` runs through one template: the payment, the row's effect and the achievement count go
 * together, and events and the listener are told afterwards. An item object reaches its counter
 * through the `Props` row bound to it, so the binding has to come before any query on the item.
 * Running continuous items are held twice, as objects and as class names; the names are saved in
 * the preferences as one comma-separated string, from which the constructor creates the objects
 * again.
 */
#include "game/Stores/KorvanStore.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "framework/Stores/StoreEvent.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/Purchase.h"
#include "game/Stores/SpecialEffects.h"
#include "host/prefs/Prefs.h"

#include <algorithm>

namespace Zembra::Korvan::inline Stores {
namespace {

constexpr const char* namesKey = "store_names";
// Put before a saved or row name to form the full type name for `Types::Create`; the inline
// namespace is spelled out in it.
constexpr const char* itemNamespace = "Zembra.Korvan.Stores.";

// The counter of a one-time item.
constexpr int boughtCount = 1;
// Above the bought value on purpose of the `>=` tests: an item that is used still reads as bought.
constexpr int usedCount = 2;

KorvanSqlite& Db() {
    return KorvanSqlite::GetInstance();
}

// `StoreItem` and `IProps` are unrelated types, so the row is reached by a cast across the
// concrete item's bases. An item of another kind and one whose row was never set both throw.
const Props& PropOf(const StoreItem& item) {
    const auto* bound = dynamic_cast<const IProps*>(&item);
    if (!bound || !bound->GetProps()) throw ContentError(Types::ShortName(typeid(item)) + " is bound to no row");
    return *bound->GetProps();
}

/// `counter`, if any, counts the purchase. It and `alsoGrant` are part of the payment's transaction, so that the mark
/// of an achievement that the purchase reaches is stored with it.
template <class Row>
void BuyRow(Row& row, StoreListener* listener, Achievements::Counter* counter = nullptr,
            const std::function<void()>& alsoGrant = nullptr) {
    const std::string currency = row.Currency;
    const char* balance =
        currency == KorvanSqlite::CURRENCY_BUCKS ? KorvanSqlite::CURRENCY_BUCKS : KorvanSqlite::CURRENCY_COINS;
    // What the counter goes back to if the payment fails after the grant has raised it.
    const int counted = counter ? counter->Get() : 0;
    const auto grant = [&] {
        if (alsoGrant) alsoGrant();
        if (counter) *counter += 1;
    };
    // Stays `Fail` when `Pay` throws, since the assignment is then never reached; only a `false`
    // from `Pay` means too little money.
    BuyStatus status = BuyStatus::Fail;
    Guard("store",
          [&] { status = Purchase::Pay(Db(), balance, row, grant) ? BuyStatus::Success : BuyStatus::Fail_NotEnough; });
    if (status == BuyStatus::Success) StoreEvent::Post(StoreEventType::CurrencyUpdate);
    // A counter at 4 that the grant raised to 5 goes back to 4 when the payment does not succeed.
    // If the grant never ran, the values match and nothing is written. This precedes the listener,
    // which may read the counter.
    if (status != BuyStatus::Success && counter && counter->Get() != counted) counter->Set(counted);
    if (listener) Guard("store listener", [&] { listener->OnBuy(status); });
    if (status == BuyStatus::Fail_NotEnough) StoreEvent::Post(StoreEventType::CurrencyNotEnough, currency);
}

} // namespace

KorvanStore::KorvanStore() : names(Invariant::Split(Prefs::GetString(namesKey), ',')) {
    // An empty name would be looked up as the bare namespace prefix.
    std::erase(names, "");
    // Walks a copy, because an item that starts listening is handed this store and could register
    // or unregister, which changes `names`.
    for (const std::string& name : std::vector(names)) {
        if (const auto item = Types::Create<IContinuous>(itemNamespace + name)) {
            continuous.push_back(item);
            Guard("store", [&] { item->StartListening(*this); });
        } else {
            Dev::Log::E("There is no continuous item ", name);
        }
    }
}

std::shared_ptr<StoreItem> KorvanStore::NewStoreItem(const std::shared_ptr<Props>& prop) {
    // "Gym VIP A" becomes `GymVIPA`, the name of its class.
    const std::string name = Invariant::Replace(Invariant::Trim(prop->Name), " ", "");
    const auto item = Types::Create<StoreItem>(itemNamespace + name);
    auto* bound = dynamic_cast<IProps*>(item.get());
    // The cast of a null item gives null too, so a missing class and a class without `IProps` end
    // in the same error.
    if (!bound) throw ContentError("There is no shop item " + name);
    bound->SetProps(prop);
    return item;
}

void KorvanStore::Buy(Props& prop, StoreListener* listener) {
    BuyRow(prop, listener, &KorvanAchievement::GetInstance().shopSpecialBuy, [&] { ApplySpecial(prop); });
}

void KorvanStore::Buy(Skill& skill, StoreListener* listener) {
    BuyRow(skill, listener, &KorvanAchievement::GetInstance().skillBuy);
}

void KorvanStore::Buy(Scene& ring, StoreListener* listener) {
    BuyRow(ring, listener, &KorvanAchievement::GetInstance().shopRingBuy);
}

void KorvanStore::Buy(RagePunch& ragePunch, StoreListener* listener) {
    BuyRow(ragePunch, listener, &KorvanAchievement::GetInstance().ragePunchBuy);
}

void KorvanStore::Transact(const std::function<void()>& work) {
    Purchase::Settle(Db(), work);
}

int KorvanStore::GetCurrentCount(const StoreItem& item) {
    return Db().GetRemaining(PropOf(item))->Count;
}

void KorvanStore::Increase(const StoreItem& item, int count) {
    Db().Increase(PropOf(item), count);
}

int KorvanStore::GetOneCostCount(const StoreItem& item) {
    return PropOf(item).NumCurrency;
}

int KorvanStore::GetCostRemaining(const StoreItem& item) {
    return Db().GetCostRemaining(PropOf(item))->Count;
}

void KorvanStore::CostDecrease(const StoreItem& item, int amount) {
    // A currency is itself a counter, keyed by its name: a cost of 30 adds -30 to it.
    Db().AddToCounter(PropOf(item).Currency, -amount);
}

bool KorvanStore::GetBought(const StoreItem& item) {
    const int count = GetCurrentCount(item);
    Dev::Log::D(count);
    return count >= boughtCount;
}

void KorvanStore::SetBought(const StoreItem& item, bool) {
    SetCount(item, boughtCount);
}

bool KorvanStore::GetUsed(const StoreItem& item) {
    return GetCurrentCount(item) >= usedCount;
}

void KorvanStore::SetUsed(const StoreItem& item, bool) {
    // `SetCount` adds only the difference: a bought item at 1 gets 1 more, and a second call adds
    // 0.
    SetCount(item, usedCount);
}

void KorvanStore::Register(std::shared_ptr<IContinuous> item) {
    const IContinuous& added = *continuous.emplace_back(std::move(item));
    // `item` has been moved from, so the type is read through the list's own pointer. `typeid` on
    // the reference gives the concrete class, which the constructor needs to create it again.
    names.push_back(Types::ShortName(typeid(added)));
    SaveNames();
}

void KorvanStore::Unregister(const IContinuous& item) {
    // Takes out one name only, so a second running item of the same class stays saved.
    const auto name = std::ranges::find(names, Types::ShortName(typeid(item)));
    if (name != names.end()) names.erase(name);
    SaveNames();
    // Comes last, because it may destroy `item`, whose type the search above reads. The comparison
    // is by address and spares other items of the class.
    std::erase_if(continuous, [&](const auto& each) { return each.get() == &item; });
}

int KorvanStore::GetCurrency(int index) {
    return index == bucksIndex ? Db().GetBucks() : Db().GetCoins();
}

void KorvanStore::SetCurrency(int index, int count) {
    index == bucksIndex ? Db().SetBucks(count) : Db().SetCoins(count);
}

void KorvanStore::SaveNames() const {
    Prefs::SetString(namesKey, Invariant::Join(names, ","));
}

} // namespace Zembra::Korvan::inline Stores
