/*
 * Forwards the game's requests to the current activity by method name, with the arguments packed
 * as JSON. Questions go through `Ask`, which supplies a fallback when there is no activity, and
 * the caller converts the result to its own type. Commands go through `Tell`, which drops the
 * answer. The method names and the order of the arguments form the contract with the activity, so
 * both sides must change together.
 */
#include "framework/Devs/Dev.h"
#include "game/Platform/Platform.h"
#include "host/activity/Activity.h"
#include "host/prefs/DataFolder.h"
#include "host/render/Renderer.h"
#include "host/time/Time.h"

namespace Zembra::Korvan {
namespace {

/// Logs the label, if there is one, and asks the activity.
Json Ask(std::string_view label, std::string_view method, Json fallback, const std::vector<Json>& arguments = {}) {
    if (!label.empty()) Dev::Log::D(label);
    Activity* activity = Activity::Current();
    // The activity is looked up anew on each call, so one that appears later is used from then on.
    // The fallback stands in only for a missing activity; an answer from a present one is returned
    // unchanged, whatever it holds.
    return activity ? activity->Call(method, arguments) : fallback;
}

void Tell(std::string_view label, std::string_view method, const std::vector<Json>& arguments = {}) {
    Ask(label, method, Json(), arguments);
}

// Adds the activity's type name to a log label. The pointer is tested first because
// `typeid(*activity)` needs an object; without one the label stands alone.
std::string WithActivity(const std::string& label) {
    const Activity* activity = Activity::Current();
    return activity ? label + Types::ShortName(typeid(*activity)) : label;
}

Json ListOf(const std::vector<std::string>& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

/// The wall clock in tenths of a microsecond since the year 1601.
std::int64_t FileTime() {
    using namespace std::chrono;
    // The factor of 10 turns microseconds into tenths: one second is 1,000,000 counts and gives
    // 10,000,000. The epoch is a local date, so the result follows local time, not UTC.
    return (Time::Wall() - local_days(1601y / 1 / 1)).count() * 10;
}

} // namespace

void Platform::ShowSmall() {
    Tell("Platform ShowFullScreenSmall >_<", "internalShowFullScreenSmall");
}

void Platform::ShowAdsInterstitial() {
    Tell("Platform ShowInterstitial >_<", "internalShowAdsInterstitial");
}

void Platform::ShowAdsBanner() {
    Tell("Platform ShowFeatureView >_<", "internalShowFeatureView");
}

void Platform::ShowAdsBanner_left() {
    Tell("Platform ShowFeatureView_left >_<", "internalShowFeatureView_left");
}

void Platform::ShowAdsBanner_right() {
    Tell("Platform ShowFeatureView_right >_<", "internalShowFeatureView_right");
}

void Platform::HideAdsBanner() {
    Tell("Platform HideFeatureView >_<", "internalHideFeatureView");
}

bool Platform::IsVideoAdsReady() {
    return Ask("", "internalIsVideoAdsReady", false).AsBool();
}

void Platform::ShowVideoAds() {
    MakeSureInstance(); // Somebody must hear the video's end.
    Tell("Platform ShowVideoAds >_<", "internalShowVideoAds");
}

void Platform::ShowMoreGames() {
    Tell("Platform ShowMoreGames >_<", "internalMoreGames");
}

void Platform::Rating() {
    MakeSureInstance();
    Tell("Platform Rating >_<", "internalRating");
}

std::int64_t Platform::GetTimeLeft() {
    // `OnUpdate` asks this on every frame until the cover is gone, so the empty label keeps it out
    // of the log. The fallback of -1 counts as no time left.
    return Ask("", "internalGetTimeLeft", -1).AsInteger();
}

void Platform::HideFakeLoading() {
    Tell(WithActivity("Platform HideFaceLoading >_<"), "internalHideFakeLoading");
}

void Platform::CleanNotification() {
    Tell(WithActivity("Platform CleancancelNotification >_<"), "cancelNotification");
}

void Platform::SetNotification() {
    Tell(WithActivity("Platform SetNotificationAlarm >_<"), "setNotification");
}

void Platform::SetNotificationStatus(bool on) {
    // Tells the activity only. `KorvanPref::notificationOn`, which the focus and quit handlers
    // read, is not changed here.
    Tell(WithActivity("Platform SetNotification >_<"), "setNotificationStatus", {on});
}

bool Platform::IsNotificationOn() {
    return Ask(WithActivity("Platform IsNotificationOn >_<"), "isNotificationOn", true).AsBool();
}

std::int64_t Platform::GetServerTime() {
    // The fallback of -1 lies below the bonus count's limit of 1, so no day is counted without an
    // activity.
    return Ask("Platform GetServerTime >_<", "internalGetServerTime", -1).AsInteger();
}

bool Platform::CheckNetworkAccess() {
    return Ask("platform CheckNetworkAccess", "CheckNetworkAccess", true).AsBool();
}

std::string Platform::GetPhoneModel() {
    return Ask("", "getModel", "").AsText();
}

std::int64_t Platform::GetPhoneMemory() {
    return Ask("Platform GetPhoneMemory >_<", "getPhoneMemory", 400).AsInteger();
}

int Platform::GetAPILevel() {
    return static_cast<int>(Ask("Platform GetAPILevel >_<", "getAPILevel", 20).AsInteger());
}

void Platform::ToastLong(const std::string& text) {
    Tell("", "showToastLong", {text});
}

void Platform::ToastShort(const std::string& text) {
    Tell("", "showToastShort", {text});
}

void Platform::ShareImage(const std::string& file, const std::string& text, int kind) {
    Tell("", "shareImage", {file, text, kind});
}

void Platform::AnalyticsLogEvent(const std::string& name) {
    Tell("", "flurryLogEvent", {name});
}

void Platform::AnalyticsLogEventMap(const std::string& name, const std::vector<std::string>& keys,
                                    const std::vector<std::string>& values) {
    // Keys and values cross as two separate lists, each in its given order, so a key and its value
    // must share an index.
    Tell("", "flurryLogEventMap", {name, ListOf(keys), ListOf(values)});
}

Routine Platform::TakeScreenshot() {
    // The frame must be complete before it is captured. The file name is built after this wait, so
    // it carries the time of the capture, not of the request.
    co_await EndOfFrame();
    ToastLong("Wait a moment, we are taking a photo..");
    Renderer::Screenshot(fmt::format("{}/{}.png", DataFolder::Path(), FileTime()));
}

} // namespace Zembra::Korvan
