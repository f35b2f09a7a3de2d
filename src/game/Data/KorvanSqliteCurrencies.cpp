/*
 * Keeps the balances and counters of table Remaining, hands out rewards and reads the
 * achievements. Coins and bucks go through `Earn` to `SetBalance`, which stores the new count and
 * then posts the event. Other counters go through `AddToCounter`, which posts none.
 */
#include "framework/Devs/Dev.h"
#include "framework/Stores/StoreEvent.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/RowLists.h"

#include <utility>

namespace Zembra::Korvan {

// For rows that must exist: it throws where `GetCurrencyRemaining` would create the row.
std::shared_ptr<Remaining> KorvanSqlite::RequireBalance(const std::string& currency) {
    std::shared_ptr<Remaining> row = FindRow(SelectAll<Remaining>(), &Remaining::UID, currency);
    if (!row) throw ContentError("table Remaining has no row \"" + currency + "\"");
    return row;
}

void KorvanSqlite::SetBalance(const std::string& currency, int count) {
    const std::shared_ptr<Remaining> row = RequireBalance(currency);
    row->Count = count;
    Update(row);
    // Posted after the update, so a listener that reads the balance finds the new one.
    StoreEvent::Post(StoreEventType::CurrencyUpdate);
}

std::shared_ptr<Remaining> KorvanSqlite::GetCurrencyRemaining(const std::string& currencyId) {
    std::shared_ptr<Remaining> row = FindRow(SelectAll<Remaining>(), &Remaining::UID, currencyId);
    if (row) return row;
    Dev::Log::E("table Remaining has no row ", currencyId);
    // A missing counter is stored at once, so `AddToCounter` has a row to update.
    row = std::make_shared<Remaining>();
    row->UID = currencyId;
    InsertOrUpdate(row);
    return row;
}

void KorvanSqlite::AddToCounter(const std::string& id, int amount) {
    const std::shared_ptr<Remaining> row = GetCurrencyRemaining(id);
    row->Count = SaturatingSum(row->Count, amount);
    Update(row);
}

bool KorvanSqlite::Own(const std::string& propId, const Rows<Props>& rows) {
    const std::shared_ptr<Props> prop = GetProps(propId, rows);
    if (!prop) Dev::Log::E("table Props has no item ", propId);
    return prop && prop->Own;
}

bool KorvanSqlite::Earn(const std::string& currency, int amount) {
    // False means that the name is no currency, which `Reward` takes as a sign to look for an
    // item.
    if (currency != CURRENCY_COINS && currency != CURRENCY_BUCKS) return false;
    SetBalance(currency, SaturatingSum(RequireBalance(currency)->Count, amount));
    return true;
}

void KorvanSqlite::Reward(const DailyBonus& day) {
    if (Earn(day.Reward, day.nReward)) return;
    const std::shared_ptr<Props> prop = GetProps(day.Reward);
    if (!prop) return Faults::Record("the daily bonus names the unknown item " + day.Reward);
    // The exchange marks the item as owned and tells whether it already was. An owned item pays
    // the alternative reward instead; a new one is stored as owned.
    if (std::exchange(prop->Own, true)) {
        Earn(day.AlterReward, day.nAlterReward);
    } else {
        Update(prop);
    }
}

std::vector<std::shared_ptr<KorvanAchievementEvent>> KorvanSqlite::GetAchievements() {
    std::vector<std::shared_ptr<KorvanAchievementEvent>> events;
    for (const auto& row : SortedBy(SelectAll<AchievementsRow>(), &AchievementsRow::orderCol)) {
        // Rows for which no event comes back are left out, so the list can be shorter than the
        // table.
        if (auto event = KorvanAchievement::GetAchievementEvent(row)) events.push_back(std::move(event));
    }
    return events;
}

std::shared_ptr<AchievementsRow> KorvanSqlite::GetAchievement(const AbsAchievementEvent& event) {
    return FindRow(SelectAll<AchievementsRow>(), &AchievementsRow::Achieve, event.GetKey());
}

} // namespace Zembra::Korvan
