#pragma once

#include "game/Tutorials/KorvanTutorial.h"

/// The instructions of the gym's three exercises.
namespace Zembra::Korvan::Tutorials {

/// One card, until a tap. It has no guard, because game time may stand still meanwhile.
class ExerciseStep : public KorvanTutorial {
protected:
    /// `promptHeight` is a share of the card.
    void Instruct(const char* text, float promptHeight);
    void ShowHint(const char* name, const Place& place) const;

private:
    void OnTap(const Gesture&) override { EndTutorial(); }
};

class gymSandbag : public ExerciseStep {
    void OnTutorialStart() override;
};

class gymReflexBag : public ExerciseStep {
    void OnTutorialStart() override;
};

class gymDeepSquat : public ExerciseStep {
    void OnTutorialStart() override;
};

/// Takes the card away and lets time run. It never ends, and so follows every instruction.
class gymDone : public KorvanTutorial {
    void OnTutorialStart() override;
};

} // namespace Zembra::Korvan::Tutorials
