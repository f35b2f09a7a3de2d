#pragma once

#include "game/Gym/GymManager.h"
#include "game/UI/Adapter/GymAdapter.h"
#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// The screen handler of the boxer scene. It opens the naming screen for a new player, and else the customisation or
/// the gym panel, as the scene's parameter says; it tries items on, sells attribute points and starts the exercises.
class UIHandlerBoxer : public UIHandler {
public:
    Ref<GymAdapter> gymAdapter;
    bool pf = true; ///< The item list has not been placed yet; `ProfileChoose` clears it.

    void Describe(Fields& fields) override { fields("gymAdapter", gymAdapter); }
    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;

    /// These show the customisation, or the gym panel.
    void Profile();
    void Gym();
    /// Leaves for the main menu.
    void Back();
    /// Takes off whatever is being tried on.
    void EndTryOn();

private:
    void OnStart() override;
    void InitSelectType();
    void InitStoreItem();
    Routine Props0();
    void ChangeCategory(bool next);
    Routine DoSomeThingInDelay();
    void TryOn(const SceneObject& row);

    // The gym panel (UIHandlerBoxerGym.cpp)

    bool HandleGymWidget(const std::string& name);
    /// Sells the training, if the player can pay for it.
    void Pt(const PaymentTraining& training);
    /// Leaves for the exercise, if any of it is left.
    void Gym(ExerciseType exercise);
    static bool CanGym(ExerciseType exercise) { return GymManager::Count(exercise) > 0; }
    static void CannotGym(ExerciseType exercise);

    bool boxerinfoFlag = false; ///< The model wears something on trial.
    bool canchange = true;      ///< False while a change of category settles.
};

} // namespace Zembra::Korvan
