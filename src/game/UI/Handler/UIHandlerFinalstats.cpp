/*
 * Fills the final statistics panel from the bout's selection parameter and dresses both models,
 * but only when the scene was opened for that. Its buttons lead to the main menu, to a new choice
 * of boxers or to the same bout again. They all work on the parameter object that the selection
 * scene uses, which is how a bout's settings outlive it.
 */
#include "game/UI/Handler/UIHandlerFinalstats.h"

#include "framework/Scenes/SceneManager.h"
#include "game/Boxer/InitializerBoxer.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/KorvanPref.h"
#include "game/Utils/R.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIHandlerFinalstats> registered;

constexpr const char* panel = "finalstatspanel";

void Dress(SceneObject& model, const std::shared_ptr<BoxerInfo>& boxer) {
    InitializerBoxer& look = *model.GetComponent<InitializerBoxer>();
    look.boxerInfo = boxer;
    look.Init();
}

} // namespace

void UIHandlerFinalstats::Describe(Fields& fields) {
    fields("player1", player1)("player2", player2)("player1Stats", player1Stats)("player2Stats", player2Stats);
}

void UIHandlerFinalstats::OnStart() {
    const KorvanSelectBoxerParam& bout = SelectionParam();
    // In the other modes the panel, the views and the models stay untouched.
    if (bout.sceneType != SceneType::FinalStats) return;

    uiSwitcher->Show(panel);
    // Without round statistics the views keep what they hold, but the models are still dressed.
    if (bout.roundStats) {
        const auto& [first, second] = bout.roundStats->playerStats;
        RoundStatsAdapter::SetView(player1Stats, &first, &second, bout.player1Info.get());
        // Each view takes its own boxer's figures first and the opponent's second, hence the
        // swapped order.
        RoundStatsAdapter::SetView(player2Stats, &second, &first, bout.player2Info.get());
    }
    Dress(*player1, bout.player1Info);
    Dress(*player2, bout.player2Info);
}

// The screen flow takes the boxers' panel for this screen, and brings it back after the shop.
void UIHandlerFinalstats::OnLateUpdate() {
    if (SceneObject::Find(panel)) uiSwitcher->Hide(R::SceneObject::selectboxerpanel);
}

bool UIHandlerFinalstats::OnHandleAction(UIAction, const std::string&, UIEvent& uiEvent) {
    const std::string& widget = uiEvent.Name();
    if (widget == R::SceneObject::btn11selectboxer) {
        MainMenu();
    } else if (widget == "btnNM") {
        NewMatch();
    } else if (widget != "fight02") {
        return false;
    } else if (!OfferEnergyIfSpent("moreenergyfin")) {
        // Reached only when OfferEnergyIfSpent has returned false. Otherwise the offer is the
        // whole answer to the click, and no energy is taken.
        FightAgain();
        KorvanPref::GetInstance().energyCurrent -= 1;
    }
    return true;
}

void UIHandlerFinalstats::MainMenu() {
    Commander::GetInstance().Execute<SelectBoxerBack>();
}

void UIHandlerFinalstats::FightAgain() {
    SceneManager::GetInstance().LoadLevelAsync(R::Scene::KorvanLoading, R::Scene::KorvanPlaying, *this);
}

void UIHandlerFinalstats::NewMatch() {
    // The mode changes before the command runs; the parameter's other settings are left as they
    // were.
    SelectionParam().sceneType = SceneType::QuickPlay;
    Commander::GetInstance().Execute<SelectBoxerQuickPlay>();
    uiSwitcher->Hide(panel);
}

} // namespace Zembra::Korvan
