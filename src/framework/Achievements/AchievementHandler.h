#pragma once

#include "framework/AOP/Message.h"
#include "framework/Achievements/AbsAchievementEvent.h"

#include <map>

namespace Zembra::inline Achievements {

/// Marks an integer property of an intercepted object with the achievements that setting it checks.
struct AchievementAttribute {
    std::vector<std::string> achievementEventTypes; ///< Names of registered classes.
};

/// Checks a marked property's achievements with its new value. A failing one is a fault, and the next follows.
class AchievementHandler : public IMessageHandler {
public:
    void SyncPostprocess(const CallMessage& message, ReturnMessage& result) override;

private:
    void OnSet(const CallMessage& message);
    AbsAchievementEvent& EventOf(const std::string& type);

    std::map<std::string, std::shared_ptr<AbsAchievementEvent>> achieveEventCache;
};

} // namespace Zembra::inline Achievements
