#pragma once

#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// Counts the limited offer down in the main menu, and ends it for good once its timer has run out or is gone.
class LimitedAdapter : public Component {
public:
    /// 1 while the offer may be shown, as it is at the start of each run.
    static inline int isShowLimited = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Label> time;     ///< On the button,
    Ref<Label> timeLeft; ///< and in the pop-up.
};

} // namespace Zembra::Korvan
