#pragma once

#include "game/Data/BoxerInfo.h"
#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// The screen handler of the boxer scene. It opens the naming screen for a new player, and else the customisation or
/// the gym panel, as the scene's parameter says; it tries items on, sells attribute points and starts the exercises.
class UIHandlerBoxer : public UIHandler {
public:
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

    bool boxerinfoFlag = false; ///< The model wears something on trial.
    bool canchange = true;      ///< False while a change of category settles.
};

} // namespace Zembra::Korvan
