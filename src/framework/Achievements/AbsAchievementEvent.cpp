/*
 * Moves an achievement from unmet to done to rewarded, each step a preference of its own. Check
 * runs the test only while the done mark is off; Reward looks at the rewarded mark alone.
 */
#include "framework/Achievements/AbsAchievementEvent.h"

#include "framework/Devs/Dev.h"
#include "framework/Events/EventManager.h"
#include "host/prefs/Prefs.h"

namespace Zembra::inline Achievements {
namespace {

constexpr const char* doneSuffix = "_d";
constexpr const char* rewardedSuffix = "_r";

} // namespace

std::string AbsAchievementEvent::GetKey() const {
    // This is the dynamic type, so each subclass has its own marks, and renaming one loses them.
    return Types::ShortName(typeid(*this));
}

void AbsAchievementEvent::Check(int value) {
    if (IsDone() || !OnHappen(value)) return;
    // Marked before posting, so a listener already sees it done.
    Done();
    EventManager::GetInstance().Post<AbsAchievementEvent>(*this);
}

void AbsAchievementEvent::Reward() {
    Dev::Log::D("Reward");
    if (IsRewarded()) return;
    // Marked before paying, so a payment that calls back into here is not made twice.
    Rewarded();
    try {
        OnReward();
    } catch (...) {
        Prefs::Delete(GetKey() + rewardedSuffix);
        throw;
    }
}

bool AbsAchievementEvent::IsDone() const {
    return Prefs::GetInt(GetKey() + doneSuffix) == 1;
}

void AbsAchievementEvent::Done() {
    Prefs::SetInt(GetKey() + doneSuffix, 1);
}

bool AbsAchievementEvent::IsRewarded() const {
    return Prefs::GetInt(GetKey() + rewardedSuffix) == 1;
}

void AbsAchievementEvent::Rewarded() {
    Prefs::SetInt(GetKey() + rewardedSuffix, 1);
}

} // namespace Zembra::inline Achievements
