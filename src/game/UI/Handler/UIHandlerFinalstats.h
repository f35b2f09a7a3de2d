#pragma once

#include "game/Hud/BoutAdapters.h"
#include "game/UI/Handler/UIHandler.h"

namespace Zembra::Korvan {

/// The totals of a quick bout, and the three ways on from them. In the scene's other modes it leaves its panel alone.
class UIHandlerFinalstats : public UIHandler {
public:
    Ref<SceneObject> player1, player2; ///< The models.
    RoundStatsAdapter::RoundStatsViewHolder player1Stats, player2Stats;

    bool OnHandleAction(UIAction uiAction, const std::string& actionValue, UIEvent& uiEvent) override;
    void MainMenu();
    /// Loads the same bout once more.
    void FightAgain();
    /// Goes on to the choice of boxers, with the same ring and rounds.
    void NewMatch();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

} // namespace Zembra::Korvan
