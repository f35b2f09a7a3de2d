/*
 * Decides whether the limited offer runs, and shows its pop-up and button accordingly. The timer
 * item is the only record of a running offer: `LimitedCheck` adds it and looks for it the next
 * time.
 */
#include "game/Commands/LimitedCommands.h"

#include "framework/Times/BgTimer.h"
#include "game/Global/KorvanTimer.h"
#include "game/Utils/R.h"
#include "host/core/Random.h"

namespace Zembra::Korvan {
namespace {

constexpr const char* offerPopup = R::SceneObject::limitedtimeofferpanel;
constexpr const char* offerButton = "btn_mm_limited";
constexpr float chanceOfNoOffer = 0.01f;
constexpr double offerHours = 48;

} // namespace

void LimitedShow::Execute(Commander& commander, const std::any& argument) {
    show ? uiSwitcher->ShowPopup(offerPopup) : uiSwitcher->HidePopup(offerPopup);
    OnExecuteEnd(commander, argument);
}

void LimitedCheck::Execute(Commander& commander, const std::any& argument) {
    BgTimer& timers = BgTimer::GetInstance();
    if (!timers.GetItem(KorvanTimer::Session::limitedTimeOffer)) {
        // Drawn anew at each check while no offer runs, so a refusal holds only until the next
        // one.
        if (Random::Value() <= chanceOfNoOffer) {
            uiSwitcher->HidePopup(offerButton);
            return OnExecuteEnd(commander, argument);
        }
        BgTimer::BgTimerItem offer(KorvanTimer::Session::limitedTimeOffer, DateTime::Now().AddHours(offerHours));
        offer.timeSpan = TimeSpan::FromHours(offerHours);
        timers.Add(offer);
        // Only a new offer opens the pop-up; one already running just keeps its button.
        commander.Execute<LimitedShow>(true);
    }
    uiSwitcher->ShowPopup(offerButton);
    OnExecuteEnd(commander, argument);
}

} // namespace Zembra::Korvan
