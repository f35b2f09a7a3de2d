#pragma once

#include "framework/Android/AppHelper.h"
#include "framework/CS/Singleton.h"
#include "framework/Devs/Dev.h"
#include "host/prefs/Prefs.h"

namespace Zembra {

/// Base of a service that rewards the player for a video, a limited number of times for each placement. Where the
/// activity cannot show one, that is logged and nothing more.
template <class T>
class AbsVideoAds : public Singleton<T> {
public:
    virtual ~AbsVideoAds() = default;

    std::string currentId; ///< The placement last asked for.
    bool isVideoReady = false;

    virtual bool CanShowVideo() {
        bool can = false;
        Try([&](Activity& activity) { can = activity.Call("CanShowVideo").AsBool(); });
        return can;
    }

    virtual void ShowVideo(const std::string& id) {
        currentId = id;
        Try([](Activity& activity) { activity.Call("ShowVideo"); });
    }

    virtual void VideoReady() { isVideoReady = true; }
    virtual void VideoUnready() { isVideoReady = false; }

    /// The counts are kept in the preferences.
    virtual int GetCurrentCount(const std::string& key) { return Prefs::GetInt(key); }
    virtual void SetCurrentCount(const std::string& key, int count) { Prefs::SetInt(key, count); }
    virtual int GetMaxCount(const std::string& key) = 0;
    virtual void Reset() = 0;
    virtual void Reward(const std::string& id) = 0;

private:
    static void Try(const std::function<void(Activity&)>& call) {
        try {
            call(AppHelper::RequireActivity());
        } catch (const std::exception& error) {
            Dev::Log::D(error.what());
        }
    }
};

} // namespace Zembra
