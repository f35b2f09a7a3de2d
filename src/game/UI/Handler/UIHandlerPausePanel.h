#pragma once

#include "game/Hud/TapGames.h"
#include "game/UI/Handler/UIHandler.h"
#include "host/ui/HitArea.h"

namespace Zembra::Korvan {

/// The time scales by which a paused gym exercise is known. A paused bout has 0.
namespace GymPauseScale {
inline constexpr float sandbag = 0.0001f;
inline constexpr float reflexBag = 0.0002f;
inline constexpr float squat = 0.0003f;
} // namespace GymPauseScale

/// The pause panel of the bout and of the gym. Stopping time is up to the handlers before it; it starts time again.
class UIHandlerPausePanel : public UIHandler {
public:
    Ref<HitArea> helpButton; ///< Calls `Help`; may be left out.

    /// The rage fires that the pause has hidden.
    static inline Ref<SceneObject> fx1, fx2;
    /// Hides the fires that burn, until the player continues.
    static void HideFlames();

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    /// Shows or hides the panel. A gym exercise cannot be replayed.
    void Pause(bool show);
    void Continue();
    void Replay();
    /// Leaves for the main menu.
    void Back();
    void Help();

    void Describe(Fields& fields) override { fields("helpButton", helpButton); }

private:
    void OnCreate() override;
    /// A pause that begins while the scene is being left must not reach into the next.
    void OnDestroy() override;
    void OnPauseButton();
    void EndPause(void (UIHandlerPausePanel::*wayOut)());
};

/// Stands with the clinch's tap game, which needs no clicks.
class UIHandlerClinch : public UIHandler {
public:
    Ref<UITapClinch> tapClinch;

    void Describe(Fields& fields) override { fields("tapClinch", tapClinch); }
    bool OnHandleAction(UIAction, const std::string&, UIEvent&) override { return false; }
};

} // namespace Zembra::Korvan
