#include "host/activity/Activity.h"

#include "host/core/Scoped.h"
#include "host/scene/World.h"
#include "host/time/Time.h"
#include "host/ui/Overlays.h"

#include <algorithm>
#include <array>

namespace Zembra::inline Host {
namespace {

/// A desktop has no adverts, network, start-up cover or notifications. A short break stands in for a rewarded video.
class DesktopActivity : public Activity {
public:
    Json Call(std::string_view method, const std::vector<Json>& arguments) override {
        const auto is = [method](auto... names) { return ((method == names) || ...); };
        if (is("internalIsVideoAdsReady", "CanShowVideo")) return true;
        if (is("CheckNetworkAccess", "isNotificationOn")) return false;
        if (is("internalGetTimeLeft", "getPhoneMemory", "getAPILevel")) return 0;
        if (is("getModel")) return "Desktop";
        if (is("internalGetServerTime")) {
            return std::int64_t{std::chrono::floor<std::chrono::seconds>(Time::Wall()).time_since_epoch().count()};
        }

        if (is("internalShowVideoAds", "ShowVideo")) {
            Overlays::ShowCard("Corner break", "Catch your breath. Your reward is on its way.", breakSeconds,
                               [] { Send("VideoAdsClosedCallBack", ""); });
        } else if (is("internalRating", "rate", "internalMoreGames", "shareImage")) {
            Overlays::ShowToast("Not available on this device");
        } else if (is("showToastLong", "showToastShort")) {
            Overlays::ShowToast(arguments.at(0).AsText());
        } else if (std::ranges::count(dropped, method) == 0) {
            throw std::invalid_argument("the activity has no method \"" + std::string(method) + "\"");
        }
        return {};
    }

private:
    static constexpr float breakSeconds = 5;
    static constexpr auto dropped = std::to_array<std::string_view>(
        {"internalShowFullScreenSmall", "internalShowFeatureView", "internalShowFeatureView_left",
         "internalShowFeatureView_right", "internalHideFeatureView", "internalShowAdsInterstitial",
         "internalHideFakeLoading", "setNotification", "cancelNotification", "setNotificationStatus", "flurryLogEvent",
         "flurryLogEventMap"});
};

struct CurrentActivity {
    std::unique_ptr<Activity> activity = std::make_unique<DesktopActivity>();
};

} // namespace

Activity* Activity::Current() {
    return Scoped<CurrentActivity>().activity.get();
}

void Activity::Replace(std::unique_ptr<Activity> activity) {
    Scoped<CurrentActivity>().activity = std::move(activity);
}

void Activity::Send(std::string_view name, std::string_view text) {
    const NamedMessage message{std::string(name), std::string(text)};
    World::Current().Broadcast([&](Component& component) { component.OnMessage(message); });
}

} // namespace Zembra::inline Host
