#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// The main menu's button of the limited offer.
class LimitedAdapter : public Component {
public:
    /// 1 while the offer may be shown, as it is at the start of each run.
    static inline int isShowLimited = 1;
};

} // namespace Zembra::Korvan
