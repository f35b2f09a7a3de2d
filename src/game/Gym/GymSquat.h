#pragma once

#include "framework/Inputs/Gestures/QuickTap.h"
#include "game/Game/SoundManager.h"
#include "game/Gym/GymExercise.h"
#include "host/input/Gestures.h"
#include "host/ui/Anchor.h"
#include "host/ui/Sprite.h"

namespace Zembra::Korvan {

/// The weight exercise. The player taps to fill a bar while a line climbs it; when the line reaches the top the
/// filling is judged, and both start again. A full bar scores at once. `GymInputController` feeds the meter.
class GymSquat : public GymExercise {
public:
    Ref<Anchor> targetProgressUI; ///< The line's.
    Ref<Sprite> squatProgress;    ///< The bar.
    Ref<QuickTap> quickTap;
    Ref<SceneObject> boxer;

    void Describe(Fields& fields) override;

    void StartExercise() override;

    /// Raises the meter by a step, for a scene whose taps do not go through `GymInputController`.
    void OnTap(const Gesture&) { quickTap->OnTap(); }
    void StartTap() { quickTap->StartTap(); }
    void StopTap() { quickTap->StopTap(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init() override;
    void UpdateExercise() override;
    void FinishExercise() override;
    void OnTimeUp() override;

    void Check();
    void OnFullScore();
    void OnEmptyScore() {}
    void UpdateProgress();
    void UpdateAnimation();

    float targetProgress = 0; ///< The line's height, 0 to 1.
    bool cannot = true;       ///< The bar is too low for him to lift.
    bool isScored = false;    ///< The bar has been judged and has not sunk since, as in a pause.
};

} // namespace Zembra::Korvan
