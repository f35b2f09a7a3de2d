#pragma once

#include "framework/CS/DontDestroy.h"

#include <cstdint>

namespace Zembra::Korvan {

/// The bridge to the activity around the game. The component hides the start-up cover, keeps the reminder
/// notification in step with the focus, and pays for rewarded videos.
///
/// Without an activity every call is skipped, and a question gets the answer that its comment names.
class Platform : public DontDestroy<Platform> {
public:
    static constexpr const char* holderName = "Platform";

    /// What a rewarded video pays: an energy point below the cap, a buck, or 40 coins.
    enum class VideoReward { None = -1, Energy, Bucks, Coins };

    /// The screen that offers a video sets it before `ShowVideoAds`; the video's end pays it and sets it back.
    static inline VideoReward VideoAdsType = VideoReward::None;
    static inline bool isshowExitSmall = false; ///< The quit dialog is up.

    static Platform& Instance() { return GetInstance(); }
    static void MakeSureInstance();

    // Adverts

    static void ShowSmall();
    static void ShowAdsInterstitial();
    static void ShowAdsBanner();
    static void ShowAdsBanner_left();
    static void ShowAdsBanner_right();
    static void HideAdsBanner();
    static bool IsVideoAdsReady(); ///< False.
    static void ShowVideoAds();
    static void ShowExitSmall() { isshowExitSmall = true; }
    static void HideSmall() { isshowExitSmall = false; }
    static void ShowMoreGames();
    static void Rating();

    // The start-up cover and notifications

    static std::int64_t GetTimeLeft(); ///< -1.
    static void HideFakeLoading();
    static void CleanNotification();
    static void SetNotification();
    static void SetNotificationStatus(bool on);
    static bool IsNotificationOn(); ///< True.

    // The device

    static std::int64_t GetServerTime();  ///< In seconds; -1.
    static bool CheckNetworkAccess();     ///< True.
    static std::string GetPhoneModel();   ///< Empty.
    static std::int64_t GetPhoneMemory(); ///< 400.
    static int GetAPILevel();             ///< 20.
    static void ToastLong(const std::string& text);
    static void ToastShort(const std::string& text);
    static void ShareImage(const std::string& file, const std::string& text, int kind);
    static void AnalyticsLogEvent(const std::string& name);
    static void AnalyticsLogEventMap(const std::string& name, const std::vector<std::string>& keys,
                                     const std::vector<std::string>& values);
    /// Saves this frame, once it is drawn, as a PNG in the data folder.
    static Routine TakeScreenshot();

    // A count of the server's days on which the daily bonus was seen (PlatformBonusCount.cpp)

    /// Counts today, once; the first day ever is 0. Does nothing without the server's time.
    static void SetBonusCount();
    /// What `SetBonusCount` would store; -1 on the last counted day, or without the server's time.
    static int GetBonusCount();
    /// -1 before the first count.
    static int GetBonusAlreadyGot();

    void OnMessage(const NamedMessage& message) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    void OnCreate() override;
    void OnBecomeInstance() override;
    void OnUpdate() override;

    static void VideoAdsClosedCallBack(const std::string& text);
    static void HideQuitAds();

    int timecount = 0; ///< Frames under the start-up cover.
    bool IsHaveshowFakeLoadingover = false;
};

} // namespace Zembra::Korvan
