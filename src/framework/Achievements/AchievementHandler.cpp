/*
 * Checks the achievements named on a property whenever it is set: the attribute gives the class
 * names, EventOf a cached object for each, and Check gets the new value.
 */
#include "framework/Achievements/AchievementHandler.h"

#include "framework/Devs/DevException.h"
#include "host/core/Faults.h"

namespace Zembra::inline Achievements {

void AchievementHandler::SyncPostprocess(const CallMessage& message, ReturnMessage&) {
    if (AopAttributeHelper::IsSetMethod(message)) OnSet(message);
}

void AchievementHandler::OnSet(const CallMessage& message) {
    const auto* attribute = AopAttributeHelper::GetAttr<AchievementAttribute>(message);
    if (!attribute) return;
    for (const std::string& type : attribute->achievementEventTypes) {
        // Guarded one by one, so a missing class stops only its own check.
        Guard("AchievementHandler", [&] { EventOf(type).Check(std::get<int>(message.args.at(0))); });
    }
}

AbsAchievementEvent& AchievementHandler::EventOf(const std::string& type) {
    // An unknown name leaves a null entry, so its creation is tried again at the next set.
    std::shared_ptr<AbsAchievementEvent>& event = achieveEventCache[type];
    if (!event) event = Types::Create<AbsAchievementEvent>(type);
    if (!event) throw DevException("There is no achievement " + type);
    return *event;
}

} // namespace Zembra::inline Achievements
