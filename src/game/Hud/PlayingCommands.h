#pragma once

#include "game/Commands/PopupCommands.h"
#include "game/Utils/R.h"

/// The commands through which a bout changes its screen.
namespace Zembra::Korvan {

/// The back key and a lost focus pause only while this button does. Nothing changes while it is hidden.
void EnablePauseButton(bool enabled);

/// What one of them leaves for later waits in game time, and does not hold up its chain.
class PlayingCommand : public InstantCommand {
protected:
    void HidePopups(std::initializer_list<const char*> names) const;
    /// Sets the flag of the registry's object and of all below it.
    void SetPooledActive(const char* name, bool active) const;
};

// The fight panel

/// Shows the fight panel, or no panel at all. Either way the titles go.
class PlayingFight : public PlayingCommand {
public:
    explicit PlayingFight(bool shown) : show(shown) {}

protected:
    void Run() override;
    /// Shows the panel without the titles, and with the rage key only of those whose rage is on.
    void ShowPanel() const;
    void HideRageKeys() const;

    const bool show;
};

/// The fight panel for a lesson, which cannot be paused.
class PlayingFightTu : public PlayingFight {
public:
    PlayingFightTu() : PlayingFight(true) {}

private:
    void Run() override;
};

/// After a count of ten: the knock-out title, without gauges, keys or warnings.
class PlayingFightFail : public PlayingFight {
public:
    using PlayingFight::PlayingFight;

private:
    void Run() override;
};

// The other panels

/// Also stops game time.
class PlayingPause : public PlayingCommand {
    void Run() override;
};

class PlayingRoundStats : public PlayingCommand {
    void Run() override { uiSwitcher->Show("roundstatspanel"); }
};

class HideRoundStats : public PlayingCommand {
    void Run() override { uiSwitcher->Hide("roundstatspanel"); }
};

/// The result board, under the title of the bout's result.
class PlayingScoreBoard : public PlayingCommand {
    void Run() override;
};

// Titles

class PlayingFightTitleShow : public PlayingCommand {
    void Run() override { uiSwitcher->ShowPopup("fight_title"); }
};

class PlayingFightTitleHide : public PlayingCommand {
    void Run() override { uiSwitcher->HidePopup("fight_title"); }
};

class PlayingKoTitleShow : public PlayingCommand {
    void Run() override { uiSwitcher->ShowPopup("ko_title"); }
};

class PlayingKoTitleHide : public PlayingCommand {
    void Run() override { uiSwitcher->HidePopup("ko_title"); }
};

/// "ROUND" and the current round's number.
class PlayingRoundTitleShow : public PlayingCommand {
    void Run() override;
};

class PlayingRoundTitleHide : public PlayingCommand {
    void Run() override;
};

// Rage

/// The names of one side's rage widgets.
struct RageWidgets {
    const char* gauge;
    const char* key;    ///< Takes the gauge's place while the rage is full.
    const char* flame;  ///< Marks the place of the fire.
    const char* effect; ///< The fire, for as long as it burns.

    /// When the fire shows, hides it and leaves it in `keeper`: a hidden one cannot be found by name.
    void HideEffect(Ref<SceneObject>& keeper) const;
    void DestroyEffect() const;
};
inline constexpr RageWidgets player1RageWidgets{"rageprogress01", R::SceneObject::ragefire01, "flame01", "flame01_fx"};
inline constexpr RageWidgets player2RageWidgets{"inv_rageprogress02", R::SceneObject::inv_ragefire02, "flame02",
                                                "flame02_fx"};

/// Swaps one side's rage gauge and its burning key.
class PlayingRage : public PlayingCommand {
protected:
    void TurnOn(const RageWidgets& side) const;
    void TurnOff(const RageWidgets& side) const;
};

class PlayingRage1On : public PlayingRage {
    void Run() override { TurnOn(player1RageWidgets); }
};

class PlayingRage2On : public PlayingRage {
    void Run() override { TurnOn(player2RageWidgets); }
};

class PlayingRage1Off : public PlayingRage {
    void Run() override { TurnOff(player1RageWidgets); }
};

class PlayingRage2Off : public PlayingRage {
    void Run() override { TurnOff(player2RageWidgets); }
};

/// Shows the rage punch's banner for two seconds.
class PlayingRageLabel : public PlayingCommand {
    void Run() override;
};

// The camera

/// Blurs the view, which clears within a second.
class PlayerBeingAttacked : public PlayingCommand {
    void Run() override;
};

/// Shakes the camera.
class BeingAttacked : public PlayingCommand {
    void Run() override;
};

/// Brings the camera closer,
class PlayerBlock : public PlayingCommand {
    void Run() override;
};

/// and takes it back.
class PlayerNotBlock : public PlayingCommand {
    void Run() override;
};

// Overlays

/// Fades an overlay between clear and its peak, in real time. It always starts from the far end.
class OverlayFade : public PlayingCommand {
protected:
    explicit OverlayFade(bool in) : fadeIn(in) {}

    void Fade(const char* overlay, float peakAlpha, float seconds) const;

private:
    const bool fadeIn;
};

class BlackFadeIn : public OverlayFade {
public:
    explicit BlackFadeIn(bool in) : OverlayFade(in) {}

private:
    void Run() override;
};

class BloodFadeIn : public OverlayFade {
public:
    explicit BloodFadeIn(bool in) : OverlayFade(in) {}

private:
    void Run() override;
};

class BloodShow : public PlayingCommand {
public:
    explicit BloodShow(bool shown) : show(shown) {}

private:
    void Run() override { SetPooledActive("blood", show); }

    const bool show;
};

} // namespace Zembra::Korvan
