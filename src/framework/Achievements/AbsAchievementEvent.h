#pragma once

#include "framework/Events/IEvent.h"
#include "host/reflect/Types.h"

namespace Zembra::inline Achievements {

/// Base of the object that holds a game's achievement counters.
class AbsAchievement {};

/// One achievement. Its marks live in the preferences, under its key, so all objects of a class agree. It is also
/// the record that is posted when it is reached, always under this type.
class AbsAchievementEvent : public Reflected, public IEvent {
public:
    /// The class's test.
    virtual bool OnHappen(int value) = 0;
    /// Pays the reward.
    virtual void OnReward() = 0;

    /// The short name of its class.
    virtual std::string GetKey() const;

    /// Marks and posts it, the first time that its test holds.
    virtual void Check(int value);
    /// Pays, the first time only. A payment that throws leaves the reward to be claimed again.
    virtual void Reward();

    virtual bool IsDone() const;
    virtual void Done();
    virtual bool IsRewarded() const;
    virtual void Rewarded();
};

} // namespace Zembra::inline Achievements
