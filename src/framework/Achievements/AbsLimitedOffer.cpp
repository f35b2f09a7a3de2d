/*
 * Draws once for a new offer, a short wait after the start, and then sets the badge by whether the
 * offer's timer item exists. A timer event for its session hides the badge.
 */
#include "framework/Achievements/AbsLimitedOffer.h"

#include "framework/Events/EventManager.h"
#include "host/core/Random.h"

namespace Zembra::inline Achievements {
namespace {

constexpr float checkDelay = 3;
constexpr float offerChance = 0.03f;
constexpr double offerHours = 48;

} // namespace

bool AbsLimitedOffer::RandomTrue() {
    return Random::Value() <= offerChance;
}

void AbsLimitedOffer::OnStart() {
    EventManager::GetInstance().Register<BgTimer::BgTimerItem>({this, &AbsLimitedOffer::OnTimerEvent});
    StartRoutine(Check());
}

Routine AbsLimitedOffer::Check() {
    co_await Wait(checkDelay);
    if (NeedNewLimitedOffer()) {
        NewLimitedOffer();
        ShowPopup();
    }
    // Asked afresh, because the step above may have just added the item.
    NeedShow() ? Show() : Hide();
}

void AbsLimitedOffer::NewLimitedOffer() {
    BgTimer::GetInstance().Add({SESSION, DateTime::Now().AddHours(offerHours)});
}

void AbsLimitedOffer::OnTimerEvent(const BgTimer::BgTimerItem& item) {
    if (item.session == SESSION) Hide();
}

} // namespace Zembra::inline Achievements
