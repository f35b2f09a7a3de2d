#pragma once

#include "host/scene/Component.h"

namespace Zembra {

/// The meter of the tap games: taps raise a target that decays in game time, and the score follows it smoothly.
class QuickTap : public Component {
public:
    /// Each is told in every frame in which the running meter is within 1 % of its end; stop it to hear only one.
    Signal<> onFullScore, onEmptyScore;

    bool isRunning = false;
    float initScore = 50; ///< The target at the start.
    float targetScore = 0;
    float currentScore = 0;
    float dstScore = 100;         ///< The most.
    float increaseScoreStep = 10; ///< For each tap.
    float decreaseScoreStep = 5;  ///< The decay in a second; it also sets how fast the score follows.
    float decreaseTimeStep = 1;   ///< Multiplies the decay.

    void Describe(Fields& fields) override;

    /// 0 to 1.
    float Progress() const { return currentScore / dstScore; }

    /// Sets the target without starting.
    void Init() { targetScore = initScore; }
    /// The score itself carries on from where it was.
    void StartTap();
    void StopTap() { isRunning = false; }
    /// Counts only while running.
    void OnTap();

    void Increase() { Increase(increaseScoreStep); }
    void Increase(float score);
    void Decrease() { Decrease(decreaseScoreStep); }
    void Decrease(float score);

private:
    void OnUpdate() override;
};

} // namespace Zembra
