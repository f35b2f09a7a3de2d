/*
 * Keeps a list of deadlines in memory and mirrors each change of it to the database table. The
 * rows are loaded once, when the object becomes the instance. After that, updates throttle
 * themselves through `last`, and a check posts the entries whose time is not after it. `last` must
 * therefore be set before the entries are examined.
 */
#include "framework/Times/BgTimer.h"

#include "framework/Datas/Sqlites/Orm/Attributes/Attributes.h"
#include "framework/Events/EventManager.h"
#include "host/prefs/SavedSet.h"

#include <algorithm>

namespace Zembra {
namespace {
const Registered<BgTimer> registered;
/// Its entries say when the next claim may be had, so they go back with the claims.
const bool isMember = (SavedSet::Member("BgTimer.db"), true);
}

void BgTimer::BgTimerItem::Describe(Fields& fields) {
    fields("time", time)("timeSpan", timeSpan)("timerType", timerType);
    fields("session", session, ColumnAttribute{.IsPrimaryKey = true});
}

void BgTimer::OnBecomeInstance() {
    orm.emplace("BgTimer.db");
    if (!orm->RefuseUnlessOpen()) return;
    if (!orm->IsTableExist<BgTimerItem>()) orm->CreateTable<BgTimerItem>();
    bgTimerItems = orm->SelectAll<BgTimerItem>();
}

void BgTimer::Add(const BgTimerItem& item) {
    bgTimerItems.push_back(std::make_shared<BgTimerItem>(item));
    orm.value().InsertOrUpdate(item);
}

std::shared_ptr<BgTimer::BgTimerItem> BgTimer::GetItem(std::string_view key) const {
    const auto found = std::ranges::find(bgTimerItems, key, &BgTimerItem::session);
    return found == bgTimerItems.end() ? nullptr : *found;
}

void BgTimer::Remove(const std::shared_ptr<BgTimerItem>& item) {
    // The list is matched by pointer, so a null or foreign pointer erases nothing and the database
    // is not touched.
    if (std::erase(bgTimerItems, item) > 0) orm.value().Delete(item);
}

void BgTimer::Next(BgTimerItem& item) {
    const TimeSpan late = DateTime::Now() - item.time;
    // This also keeps a zero period from reaching the division.
    if (item.timeSpan <= TimeSpan() || late <= TimeSpan()) return;
    // Rounds up: 12 s late with a 5 s period gives 2 + 1 = 3 periods, 15 s on. Exactly 10 s late
    // gives 1 + 1 = 2, because of the tick taken off, and lands on now.
    const std::int64_t periods = (late.Length() - TimeSpan::Ticks(1)) / item.timeSpan.Length() + 1;
    item.time = item.time + item.timeSpan * periods;
}

DateTime BgTimer::GetNext12() {
    const DateTime now = DateTime::Now();
    // At 09:30 this is 12:00 today; from 12:00 on, 24 hours after midnight is the next midnight.
    return now.Date().AddHours(now.Hour() < 12 ? 12 : 24);
}

void BgTimer::OnUpdate() {
    const DateTime now = DateTime::Now();
    if (now.Minute() == last.Minute() && (now - last).TotalSeconds() < checkTimeStep) return;
    last = now;
    PostDueItems();
}

void BgTimer::PostDueItems() {
    // A copy, the newest first: listeners add and remove entries.
    for (const auto& item : Rows<BgTimerItem>(bgTimerItems.rbegin(), bgTimerItems.rend())) {
        // The copy may still hold an entry that an earlier listener removed, so the live list is
        // asked again.
        if (item->time > last || std::ranges::count(bgTimerItems, item) == 0) continue;
        EventManager::GetInstance().Post<BgTimerItem>(*item);
        if (item->timerType == TimerType::Loop) {
            Next(*item);
            orm.value().Update(item);
        } else {
            Remove(item);
        }
    }
}

} // namespace Zembra
