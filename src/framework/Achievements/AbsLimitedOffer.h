#pragma once

#include "framework/CS/DontDestroy.h"
#include "framework/Times/BgTimer.h"

namespace Zembra::inline Achievements {

/// An offer that opens by chance shortly after the game starts and lasts 48 hours, across restarts. Its background
/// timer is its only state.
class AbsLimitedOffer : public DontDestroy<AbsLimitedOffer> {
public:
    static constexpr const char* SESSION = "LimitedOffer";

    /// Whether an offer is running.
    virtual bool NeedShow() const { return BgTimer::GetInstance().GetItem(SESSION) != nullptr; }

protected:
    /// The running offer's badge.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// The pop-up that announces a new offer.
    virtual void ShowPopup() = 0;
    virtual void HidePopup() = 0;

    /// The draw for a new offer: 3 in 100.
    virtual bool RandomTrue();

    void OnStart() override;

    virtual Routine Check();
    virtual bool NeedNewLimitedOffer() { return !NeedShow() && RandomTrue(); }
    virtual void NewLimitedOffer();
    virtual void OnTimerEvent(const BgTimer::BgTimerItem& item);
};

} // namespace Zembra::inline Achievements
