#pragma once

#include "game/Tutorials/BoutStep.h"

/// The end of the tutorial's bout: the gauges, and the rage punch.
namespace Zembra::Korvan::Tutorials {

/// Explains a part of the fight panel, which it shows without its pause key.
class GaugeStep : public BoutStep {
protected:
    void OnEnd() override { StopHighlight(); }

    /// Shows the text, the panel with fresh gauges, and the highlight, and listens for taps.
    void Explain(const char* text);
    /// The same for the player's bar at that height of the screen.
    void ExplainBar(const char* text, float height);
    /// Puts the right finger and the ring under its tip on the rage key, and shows or hides their sprites.
    void PlaceFingersOnRageKey(bool shown) const;
};

class HpSt : public GaugeStep {
public:
    void showFin() {} ///< This step has no finger to show.

private:
    void OnTutorialStart() override;
};

class StaSt : public GaugeStep {
    void OnTutorialStart() override;
};

class Rage : public GaugeStep {
    void OnTutorialStart() override;
    void OnTap(const Gesture& gesture) override;
};

/// The last step: a rage punch fells the opponent, and the player goes on to his profile.
class Punch : public GaugeStep {
public:
    void RageEffect() {} ///< The overlay "rage_punch" is the whole effect.

private:
    void OnTutorialStart() override;
    void OnEnd() override;
    void OnTap(const Gesture&) override {}
    void OnClick() override;
    Routine FellOpponent();
    void SetFistsBurning(bool isOn);
};

} // namespace Zembra::Korvan::Tutorials
