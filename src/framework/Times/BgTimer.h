#pragma once

#include "framework/CS/DontDestroy.h"
#include "framework/Datas/Sqlites/Orm/SqliteOrmHelper.h"
#include "framework/Events/IEvent.h"
#include "framework/Times/DateTime.h"

namespace Zembra {

/// Wall-clock deadlines that survive a restart, in BgTimer.db. A due entry is posted on the event bus, whether or not
/// anybody listens; then it is removed or, if it repeats, moved on.
class BgTimer : public DontDestroy<BgTimer> {
public:
    enum class TimerType { Once, Loop };

    /// Both the stored row and the event.
    struct BgTimerItem : Reflected, IEvent {
        BgTimerItem() = default;
        /// An entry that is due once.
        BgTimerItem(std::string key, DateTime due) : time(due), session(std::move(key)) {}

        DateTime time;     ///< When it is due.
        TimeSpan timeSpan; ///< The period of one that repeats.
        TimerType timerType = TimerType::Once;
        std::string session = "no"; ///< Its key.

        void Describe(Fields& fields) override;
    };

    /// Seconds between two checks. Each new minute brings one too.
    float checkTimeStep = 5;

    /// Does not look for an entry with the same key: ask `GetItem` first.
    void Add(const BgTimerItem& item);
    /// Null when there is none.
    std::shared_ptr<BgTimerItem> GetItem(std::string_view key) const;
    /// These two do nothing for an entry that is not there.
    void Remove(const std::shared_ptr<BgTimerItem>& item);
    void Remove(std::string_view key) { Remove(GetItem(key)); }

    /// Moves a due entry on by whole periods, to now or later.
    static void Next(BgTimerItem& item);
    /// The next noon or midnight.
    static DateTime GetNext12();

private:
    void OnBecomeInstance() override;
    void OnUpdate() override;
    void PostDueItems();

    std::optional<SqliteOrmHelper> orm;
    Rows<BgTimerItem> bgTimerItems;
    DateTime last; ///< Of the last check.
};

} // namespace Zembra
