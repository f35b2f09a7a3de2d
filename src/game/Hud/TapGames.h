#pragma once

#include "framework/Inputs/Gestures/QuickTap.h"
#include "framework/Times/Timer.h"
#include "game/Game/GameEvent.h"
#include "host/input/Gestures.h"
#include "host/ui/Label.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// Base of the two moments that are decided by tapping fast. It hears the `TapRecognizer` on its own object, and
/// every key press: a desktop player drums on the keys with both hands, as a phone player does with two thumbs.
class TapGame : public Component {
public:
    Ref<QuickTap> quickTap;

    /// Taps count for nothing while the bout is paused.
    void OnTap(const Gesture& gesture);

    void Describe(Fields& fields) override { fields("quickTap", quickTap); }

protected:
    explicit TapGame(const char* popupName) : popup(popupName) {}

    /// Overrides call these first.
    void OnCreate() override;
    void OnStart() override;

    virtual void OnGameEvent(const GameEvent& event) = 0;
    virtual void OnFullScore() = 0;
    virtual void OnEmptyScore() {}

    /// Shows the pop-up and runs the meter. The finger hints stand out until the player has picked a bout himself.
    void StartMeter(float initScore, float lossPerSecond, float gainPerTap);
    void StopMeter();
    /// Counts this frame's key presses as taps; overrides call it first.
    void OnUpdate() override;

private:
    void CountTap();

    const char* popup;
};

/// Offers the clinch, and runs the tug that decides it.
class UITapClinch : public TapGame {
public:
    Ref<SceneObject> clinchButton;
    Ref<Sprite> clinchProgress;

    UITapClinch() : TapGame("tappanel02") {}

    /// Showing the fight panel activates the key too, so a hidden one also has its sprite and hit area off.
    static void ShowKey(SceneObject& key, bool shown);

    /// Offers the key once, until `ClinchUnready`.
    void ClinchReady();
    void ClinchUnready();
    void StartTap();
    void ClinchStart() { StartTap(); }
    void StopTap() { StopMeter(); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameEvent(const GameEvent& event) override;
    void OnFullScore() override;
    void OnEmptyScore() override;

    bool startclinch = true; ///< The key may be offered.
    double startTime = 0;
};

/// Counts to ten over a fallen boxer. The player gets up by filling the meter; the computer's boxer by his luck.
class UITapRecover : public TapGame {
public:
    Ref<Sprite> recoverProgress;
    Ref<Label> recoverTime;
    bool recoveGuide = false; ///< A lesson: the count starts again until the meter is full.

    UITapRecover() : TapGame("tappanel01") {}

    void StartTap(float initScore);
    void StopTap();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameEvent(const GameEvent& event) override;
    void OnFullScore() override;
    void OnTimeUp();
    void StartCount(int fallenSide);
    void CountOverComputerBoxer();

    Ref<Timer> recoverTimer;
    int last = 0; ///< The number called last.
    int recoverIndex = 0;
    bool isComputerRising = false;
};

} // namespace Zembra::Korvan
