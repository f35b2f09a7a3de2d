/*
 * Switches the boxer selection between a greeting with the standings and its usual controls. At
 * start rankpanel opens the greeting if a preference, the career selection and two active panels
 * all call for it, and it closes the greeting when the static flag ranknext is set. Meanwhile
 * rankpanelAndselect checks late in each frame whether the controls have come back, and hides them
 * again. It stores no state of its own but tells the greeting by which panels are active.
 */
#include "game/SceneScripts/Standings.h"

#include "game/Commands/SelectionCommands.h"
#include "game/Data/PrefKeys.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"
#include "host/ui/Anchor.h"

namespace Zembra::Korvan {
namespace {

const Registered<rankpanel, rankpanelAndselect> registered;

constexpr const char* controls[] = {"championshippanel02",
                                    "championshippanel03",
                                    R::SceneObject::fight01,
                                    "namepanel01",
                                    "namepanel02",
                                    "txtYou",
                                    "txtOpponent",
                                    "ads",
                                    "titlepanelselectboxer/btnenerger"};
constexpr const char* arrows[] = {R::SceneObject::arrows01, R::SceneObject::arrows02, "arrows03", "arrows04",
                                  R::SceneObject::arrows05, R::SceneObject::arrows06, "arrows07", "arrows08"};

/// A part of the standings, and its place on the screen: in the greeting, and beside the player's boxer.
struct Placing {
    const char* path;
    Vec2 greeting, beside;
};

constexpr Placing placings[] = {
    {"rankspanel01", {0.35f, 0.43f}, {0.66f, 0.43f}},
    {"rankspanel01/titlepanel500", {0.35f, 0.78f}, {0.66f, 0.78f}},
    {"rankspanel101", {0.85f, 0.5f}, {0.17f, 0.2f}},
};

void SetChildrenActive(SceneObject& parent, std::span<const char* const> paths, bool active) {
    for (const char* path : paths) {
        // A path that is not found is skipped, so a panel may lack some of the listed parts.
        if (const Ref<SceneObject> child = parent.FindChild(path)) child->SetActive(active);
    }
}

} // namespace

void ShowSelectionControls(SceneObject& selectboxerpanel, bool show) {
    SetChildrenActive(selectboxerpanel, controls, show);
    // With `show` true the arrows keep the state they have; nothing here brings them back.
    if (!show) SetChildrenActive(selectboxerpanel, arrows, false);
}

void rankpanel::Describe(Fields& fields) {
    fields("selectboxerpanle", selectboxerpanle)("utilspanel", utilspanel)("rankspanel", rankspanel);
    fields("nextpanel", nextpanel)("player1", player1)("player2", player2);
}

void rankpanel::OnStart() {
    const bool followsBout = Prefs::GetInt(PrefKeys::rankpanel) == 1 && SelectionParam().career;
    // This has to be tested before the greeting begins, since Greet switches utilspanel off.
    if (!followsBout || !selectboxerpanle->IsActive() || !utilspanel->IsActive()) return;
    Commander::GetInstance().Execute<SelectBoxerRankShow>(true);
    rankspanel->FindChild("titlepanelrank")->SetActive(false);
    Greet(true);
}

void rankpanel::OnUpdate() {
    if (!KorvanUIHandler::ranknext || !rankspanel->IsActive()) return;
    // The flag is static and would outlast this greeting, so leaving it set would close the next
    // one in its first update.
    KorvanUIHandler::ranknext = false;
    rankspanel->SetActive(false);
    // The standings are already hidden here, so their parts move beside the boxer unseen.
    Greet(false);
}

void rankpanel::Greet(bool greeting) {
    for (const Placing& part : placings) {
        rankspanel->FindChild(part.path)->GetComponent<Anchor>()->relativeOffset =
            greeting ? part.greeting : part.beside;
    }
    nextpanel->SetActive(greeting);
    ShowSelectionControls(*selectboxerpanle, !greeting);
    for (const Ref<SceneObject>& each : {utilspanel, player1, player2}) each->SetActive(!greeting);
}

void rankpanelAndselect::Describe(Fields& fields) {
    fields("selectboxerpanel", selectboxerpanel)("rankspanel", rankspanel)("utilspanel", utilspanel);
}

void rankpanelAndselect::OnLateUpdate() {
    // Greet turns utilspanel off for the greeting and on after it, which is what tells the two
    // uses of the standings apart.
    const bool isGreeting = selectboxerpanel->IsActive() && rankspanel->IsActive() && !utilspanel->IsActive();
    // One arrow stands for all the controls: while it is inactive, nothing is switched.
    if (isGreeting && selectboxerpanel->FindChild(R::SceneObject::arrows01)->IsActive()) {
        ShowSelectionControls(*selectboxerpanel, false);
    }
}

} // namespace Zembra::Korvan
