#pragma once

#include "framework/Achievements/AbsLimitedOffer.h"

namespace Zembra::Korvan {

/// Keeps the framework's offer running and reports its states as toasts. The offer that the menu sells has a timer of
/// its own: see `KorvanTimer`.
class KorvanLimitedOffer : public AbsLimitedOffer {
private:
    void Show() override;
    void Hide() override { Show(); }
    void ShowPopup() override;
    void HidePopup() override;
    bool RandomTrue() override { return true; }
};

} // namespace Zembra::Korvan
