#pragma once

#include "game/Gym/ExerciseType.h"
#include "game/Gym/GymExercise.h"
#include "game/UI/Handler/UIHandler.h"
#include "host/render/MeshRenderer.h"
#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// The screen handler of the gym. It dresses the scene for the chosen exercise, instructs a newcomer, counts down and
/// starts it, shows its clock, pauses it, and leads back to the gym panel. It must be created before the pause panel's
/// handler, which knows a paused exercise by the time scale that this one sets.
class UIHandlerGym : public UIHandler {
public:
    Ref<GymExercise> gymSandbag, gymSquat, gymReflexbag;
    Ref<SceneObject> player, playerCamera;
    /// The poses that those two take for each exercise.
    Ref<SceneObject> playerSandBag, playerReflexBag, playerSquat;
    Ref<SceneObject> cameraSandBag, cameraReflexBag, cameraSquat;
    Ref<SceneObject> dumbbell, sandbag, reflexbag;
    Ref<MeshRenderer> gloves, handwrap; ///< Layers of the boxer's skin.
    Ref<SceneObject> LupperArm, Lforearm, RupperArm, Rforearm;
    Ref<Label> time;

    void Describe(Fields& fields) override;

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

private:
    /// What differs between the exercises.
    struct Station {
        Ref<GymExercise> exercise;
        Ref<SceneObject> prop, playerPose, cameraPose;
        float pauseScale = 0;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void Sandbag();
    void ReflexBag();
    void DeepSquat();
    /// What those three share,
    void SetUp(Station chosen);
    /// and what the bags do.
    void SetUpBag(Station chosen);
    void HideSquat();
    /// Hides the verdicts.
    void HideUtils();
    /// Shows the exercise's instruction, whose end sets time running.
    void Instruct() const;
    Routine CountDown();
    Routine StartAfterCountDown();
    void OnReactionResult(const GymExercise::ReactionResult& result);
    void Done();

    ExerciseType exerciseType = ExerciseType::Sandbag;
    Station station;
};

} // namespace Zembra::Korvan
