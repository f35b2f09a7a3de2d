#pragma once

#include "game/Tutorials/BoutStep.h"

/// Lessons for the tutorial's bout that its chain leaves out.
namespace Zembra::Korvan::Tutorials {

class LeftJab : public BoutStep {
    void OnTutorialStart() override;
    void OnTap(const Gesture& gesture) override;
};

class LeftUppercut : public BoutStep {
    void OnTutorialStart() override;
    void OnEnd() override { StopSliding(leftHalf); }
    void OnSwipe(const SwipeGesture& gesture) override;
};

/// Blocking with two fingers.
class Block : public BoutStep {
    void OnTutorialStart() override;
    void OnFingerDown(const Gesture& gesture);
};

/// Turns the tutorial into a real bout, in place.
class FinalWords : public BoutStep {
    void OnTutorialStart() override;
    void OnEnd() override;
    void OnTap(const Gesture&) override { EndTutorial(); }
};

} // namespace Zembra::Korvan::Tutorials
