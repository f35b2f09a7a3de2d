#pragma once

#include "game/UI/Handler/UIHandler.h"
#include "game/UI/Widgets/UIKorvanToggle.h"

namespace Zembra::Korvan {

/// The options screen: its switches, which store their settings at once, and the way to the credits.
class UIHandlerOptions : public UIHandler {
public:
    std::string lastPanel; ///< The panel that `Hide` returns to.
    Ref<UIKorvanToggle> music, sound, notification, energy;

    void Describe(Fields& fields) override;
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    /// These open and close the panel without the screen flow.
    void Show();
    void Hide();

private:
    void OnStart() override;
    void OnStateChange(UIKorvanToggle& toggle);

    void Music();
    void Sound();
    void Notification() { notification->Toggle(); }
    /// Leaves the switch's look to `musicAndsound`.
    void Energy();
    void Credits();
};

} // namespace Zembra::Korvan
