#pragma once

#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// Turns clicks on the fight panel's keys into the bout's events.
class UIHandlerPlayingPanel : public UIHandler {
public:
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    /// Each posts its event, without any check.
    static void Pause();
    static void DodgeLeft();
    static void DodgeRight();
    static void Clinch();
    static void Defense();
    static void Rage1();
    static void Rage2();
    static void Replay();
};

} // namespace Zembra::Korvan
