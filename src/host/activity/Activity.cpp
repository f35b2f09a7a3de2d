#include "host/activity/Activity.h"

#include "host/core/Scoped.h"
#include "host/prefs/Prefs.h"
#include "host/scene/World.h"
#include "host/time/Time.h"
#include "host/ui/Overlays.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>

namespace Zembra::inline Host {
namespace {

/// A desktop has no adverts, network, start-up cover or notifications. A break in the corner stands in for a rewarded
/// video and, like a phone's video, is not always ready: it comes again some minutes after the last one closed, also
/// when the game has been closed and started again in between.
class DesktopActivity : public Activity {
public:
    /// The settings of the break.
    static constexpr float breakSeconds = 30;
    static constexpr std::chrono::minutes readyAgainAfter{5};
    /// The preference that holds when the last break closed, in whole seconds of the wall clock.
    static constexpr const char* lastClosedKey = "CornerBreakClosed";

    Json Call(std::string_view method, const std::vector<Json>& arguments) override {
        const auto is = [method](auto... names) { return ((method == names) || ...); };
        if (is("internalIsVideoAdsReady", "CanShowVideo")) return IsVideoReady();
        if (is("CheckNetworkAccess", "isNotificationOn")) return false;
        if (is("internalGetTimeLeft", "getPhoneMemory", "getAPILevel")) return 0;
        if (is("getModel")) return "Desktop";
        if (is("internalGetServerTime")) {
            return std::int64_t{std::chrono::floor<std::chrono::seconds>(Time::Wall()).time_since_epoch().count()};
        }

        if (is("internalShowVideoAds", "ShowVideo")) {
            ShowBreak();
        } else if (is("internalRating", "rate", "internalMoreGames", "shareImage")) {
            Overlays::ShowToast("Not available on this device");
        } else if (is("showToastLong", "showToastShort")) {
            Overlays::ShowToast(arguments.at(0).AsText());
        } else if (std::ranges::count(dropped, method) == 0) {
            throw std::invalid_argument("the activity has no method \"" + std::string(method) + "\"");
        }
        return {};
    }

    void Step() override {
        // One that a closed game left waiting is announced when it comes.
        if (std::exchange(isFirstStep, false)) breaks->isReadySent = IsVideoReady();
        if (!breaks->isReadySent && IsVideoReady()) {
            breaks->isReadySent = true;
            Send("VideoAdsReadyCallBack", "");
        }
    }

private:
    struct Breaks {
        bool isReadySent = true;
    };

    static std::optional<Time::WallTime> LastClosed() {
        const std::string stored = Prefs::GetString(lastClosedKey);
        long long seconds = 0;
        const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
        if (stored.empty() || error != std::errc() || end != stored.data() + stored.size()) return std::nullopt;
        return Time::WallTime(std::chrono::seconds(seconds));
    }

    static void StoreClosed() {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(Time::Wall()).time_since_epoch().count();
        Prefs::SetString(lastClosedKey, std::to_string(seconds));
    }

    /// A wall clock set back also makes it ready.
    static bool IsVideoReady() {
        if (Overlays::IsCardShown()) return false;
        const Time::WallTime now = Time::Wall();
        const std::optional<Time::WallTime> lastClosed = LastClosed();
        return !lastClosed || now >= *lastClosed + readyAgainAfter || now < *lastClosed;
    }

    /// One that is not ready does not show, as on a phone.
    void ShowBreak() {
        if (!IsVideoReady()) return;
        Overlays::ShowCard("Corner break", "Catch your breath. Your reward is on its way.", breakSeconds,
                           [breaks = breaks] {
                               StoreClosed();
                               breaks->isReadySent = false;
                               Send("VideoAdsClosedCallBack", "");
                           });
    }

    std::shared_ptr<Breaks> breaks = std::make_shared<Breaks>();
    bool isFirstStep = true;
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
