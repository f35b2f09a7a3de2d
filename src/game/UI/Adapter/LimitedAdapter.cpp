/*
 * Shows or hides the offer's button at the start, then writes the time left into two labels until
 * less than a second remains. The end is stored in the preferences, so later starts hide the
 * button at once.
 */
#include "game/UI/Adapter/LimitedAdapter.h"

#include "framework/Devs/Dev.h"
#include "framework/Times/BgTimer.h"
#include "game/Commands/LimitedCommands.h"
#include "game/Data/PrefKeys.h"
#include "game/Global/KorvanTimer.h"
#include "game/Utils/Res.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

const Registered<LimitedAdapter> registered;

constexpr const char* offerButton = "btn_mm_limited";

} // namespace

void LimitedAdapter::OnStart() {
    Prefs::SetInt(PrefKeys::IsWP, 0);
    Dev::Log::D("初始化IsWP", Prefs::GetInt(PrefKeys::IsWP));
    isShowLimited = Prefs::GetInt(PrefKeys::isShowLimited, 1);
    Dev::Log::D("isShowLimited :  ", isShowLimited);
    UISwitcher& switcher = UISwitcher::GetInstance();
    if (isShowLimited != 1) {
        Dev::Log::D(SceneObject::Find(offerButton) ? offerButton : "", "11111111111111111");
        // The labels are not looked up on this path; OnUpdate returns on the same test before it
        // would use them.
        return switcher.HidePopup(offerButton);
    }
    switcher.ShowPopup(offerButton);
    time = SceneObjectPool::GetInstance().FindComponent<Label>("limited_time");
    timeLeft = SceneObjectPool::GetInstance().FindComponent<Label>("limited_time_left");
}

void LimitedAdapter::OnUpdate() {
    if (isShowLimited != 1) return;
    const auto limitedItem = BgTimer::GetInstance().GetItem(KorvanTimer::Session::limitedTimeOffer);
    // A missing timer counts as no time left, which is how buying the offer in the shop ends it
    // here.
    const TimeSpan left = limitedItem ? limitedItem->time - DateTime::Now() : TimeSpan();
    if (left.TotalSeconds() >= 1) {
        // Total hours are used so that days are not lost: 30 hours and 5 minutes read "30:05:00".
        time->text =
            fmt::format("{:02}:{:02}:{:02}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
        timeLeft->text = Utils::Res::Str::TIME_LEFT + time->text;
        return;
    }
    // Cleared first, so the steps below run once.
    isShowLimited = 0;
    Prefs::SetInt(PrefKeys::isShowLimited, 0);
    UISwitcher::GetInstance().HidePopup(offerButton);
    Commander::GetInstance().Execute<LimitedShow>(false);
}

} // namespace Zembra::Korvan
