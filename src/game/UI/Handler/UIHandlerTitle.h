#pragma once

#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// The title bar's buttons.
class UIHandlerTitle : public UIHandler {
public:
    static inline bool openmoreen = false; ///< A button has opened the energy pop-up.
};

} // namespace Zembra::Korvan
