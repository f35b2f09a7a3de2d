/*
 * Connects the running game with the activity through a component that hears frames, focus
 * changes, quitting and named messages. Frame updates decide when the start-up cover may go.
 * Losing focus or quitting renews the reminder if the player's setting allows it, and regaining
 * focus clears it. A screen leaves its choice of reward in `VideoAdsType` before the video, and
 * the closing message takes it out and pays it.
 */
#include "game/Platform/Platform.h"

#include "framework/CS/Invariant.h"
#include "framework/Devs/Dev.h"
#include "framework/Times/DatePrefs.h"
#include "game/Data/KorvanPref.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Utils/R.h"
#include "host/activity/Activity.h"

namespace Zembra::Korvan {
namespace {

const Registered<Platform> registered;

constexpr int leastCoverFrames = 6;
constexpr int videoBucks = 1;
constexpr int videoCoins = 40;

#ifdef NDEBUG
constexpr bool isDebugBuild = false;
#else
constexpr bool isDebugBuild = true;
#endif

/// Shows in the log that numbers are read and written with a point, whatever the device's locale.
void LogNumberSelfTest() {
    for (const char* text : {"6.0", "0.001", "1.001"}) {
        Dev::Log::E("prase float test = ", Invariant::ToString(Invariant::ParseDouble(text).value()));
    }
}

// Adds one point below the cap and moves the stored full time one point's interval earlier. With a
// cap of 5 and 3 points, a refill due in two intervals becomes due in one, which the clock reads
// as 4 points. Without the move, the new point would not shorten the wait. A stored time that
// cannot be parsed is left as it is.
void GrantEnergyPoint() {
    KorvanPref& pref = KorvanPref::GetInstance();
    if (pref.energyCurrent >= pref.energyMax) return;
    pref.energyCurrent += 1;
    // The count is worked out from the time at which the energy is full, so that time must follow.
    if (const std::optional<DateTime> full = DateTime::TryParse(Prefs::GetString(PrefKeys::energytime))) {
        DatePrefs::Set(PrefKeys::energytime, full->AddMinutes(-KorvanPref::minutesForEnergyPoint));
    }
}

} // namespace

void Platform::MakeSureInstance() {
    if (Existing()) return;
    Instance();
    Dev::Log::D("Platform made on demand");
}

void Platform::OnCreate() {
    if (IsDuplicate())
        Dev::Log::D("There is already an instance created (", Existing()->Name(), "). Destroying new one.");
    DontDestroy::OnCreate();
}

void Platform::OnBecomeInstance() {
    Dev::Log::D("Platform started");
    LogNumberSelfTest();
    Dev::Log::D("debug build: ", isDebugBuild, ", activity: ", Activity::Current() != nullptr);
    CleanNotification();
}

void Platform::OnUpdate() {
    if (IsHaveshowFakeLoadingover) return;
    ++timecount;
    // Both conditions must be met: no time left, and at least the sixth update. Without an
    // activity the time left is -1, so the cover goes on update 6.
    if (GetTimeLeft() > 0 || timecount < leastCoverFrames) return;
    IsHaveshowFakeLoadingover = true;
    HideFakeLoading();
}

void Platform::OnFocus(bool focused) {
    if (focused) return CleanNotification();
    if (!KorvanPref::GetInstance().notificationOn) return;
    CleanNotification();
    SetNotification();
}

void Platform::OnQuit() {
    // Unlike a loss of focus, quitting cancels the reminder even when the setting is off.
    CleanNotification();
    if (KorvanPref::GetInstance().notificationOn) SetNotification();
}

void Platform::OnMessage(const NamedMessage& message) {
    if (message.name == "VideoAdsReadyCallBack") {
        Dev::Log::D("Platform VideoAdsReadyCallBack ", message.text);
    } else if (message.name == "VideoAdsClosedCallBack") {
        VideoAdsClosedCallBack(message.text);
    } else if (message.name == "HideQuitAds") {
        HideQuitAds();
    }
}

void Platform::VideoAdsClosedCallBack(const std::string& text) {
    // Taken out before paying, so a second closing message finds `None` and pays nothing.
    const VideoReward reward = std::exchange(VideoAdsType, VideoReward::None);
    Dev::Log::D("video ads callback : ", text, "  ", static_cast<int>(reward));
    switch (reward) {
    case VideoReward::None: break;
    case VideoReward::Energy: GrantEnergyPoint(); break;
    case VideoReward::Bucks: KorvanSqlite::GetInstance().IncreaseBucks(videoBucks); break;
    case VideoReward::Coins: KorvanSqlite::GetInstance().IncreaseCoins(videoCoins); break;
    }
    for (const VideoReward type : {reward, VideoAdsType}) Dev::Log::D("VideoAdsType:  ", static_cast<int>(type));
}

void Platform::HideQuitAds() {
    Dev::Log::D("HideQuitAds");
    const Ref<SceneObject> dialog = SceneObject::Find(R::SceneObject::quitgamepanel);
    // Without the dialog, `isshowExitSmall` keeps its value too.
    if (!dialog) return;
    HideSmall();
    dialog->SetActive(false);
}

} // namespace Zembra::Korvan
