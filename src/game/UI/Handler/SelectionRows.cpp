// What the widgets of the ring's and the boxers' selection do.

#include "framework/Devs/Dev.h"
#include "game/Commands/SelectionCommands.h"
#include "game/Data/PrefKeys.h"
#include "game/Platform/Platform.h"
#include "game/SceneScripts/MenuHints.h"
#include "game/UI/Adapter/SceneAdapter.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

using Screens = KorvanUIEpic::CharacterName;

void ChooseRing() {
    // Called for its throw, before the next line dereferences the adapter found under the same
    // name.
    KorvanUIHandler::Needed(SceneObjectPool::GetInstance().Find("Scene"), "Scene");
    const std::shared_ptr<Scene> ring = SceneObjectPool::GetInstance().FindComponent<SceneAdapter>("Scene")->Shown();
    // Goes on to the boxers when the ring is open, and also when the adapter shows no ring at all.
    // Only a locked ring leads to the offer below.
    if (!ring || !ring->Locked) return KorvanUIHandler::Usurp(Screens::SelectBoxerQuickPlay);
    KorvanUIHandler::SceneLocked(ring);
    // LockedHandler::Close() hides this banner again when the offer is closed or bought.
    Platform::ShowAdsBanner();
}

/// The career map's arrows bear the names of player 1's.
template <class Command>
void ChangePlayer1() {
    if (!KorvanUIHandler::careeFlag) Commander::GetInstance().Execute<Command>();
}

// One effect serves both locks; the command given as the template argument decides which boxer is
// offered.
template <class Command>
void OfferBoxer(UIEvent& lock) {
    Dev::Log::D(lock.Name());
    Commander::GetInstance().Execute<Command>();
}

void Fight() {
    // True means that the offer of energy is up instead, so the bout must not start and none of
    // the preferences below may be written.
    if (OfferEnergyIfSpent("moreenergyboxer")) {
        TapTutorial::taptutorial = 1;
        return;
    }
    Commander::GetInstance().Execute<SelectBoxerNext>();
    // Must read TapFight before the next line sets it. On the first fight TapFight is 0, so
    // FirstFight becomes 1; on the second TapFight is 1 and FirstFight is left alone.
    if (Prefs::GetInt(PrefKeys::TapFight) == 0) Prefs::SetInt(PrefKeys::FirstFight, 1);
    Prefs::SetInt(PrefKeys::TapFight, 1);
    Prefs::SetInt(PrefKeys::T_HpSt, 1);
}

void LeaveBoxers() {
    // Every kind of bout but the quick one goes back through the command; the choice below
    // concerns quick play alone.
    if (SelectionParam().sceneType != SceneType::QuickPlay) return Commander::GetInstance().Execute<SelectSceneBack>();
    // A new match from the final statistics has no choice of rings behind it.
    SceneObject::Find(R::SceneObject::selectringpanel) ? KorvanUIHandler::Suppress()
                                                       : KorvanUIHandler::gotoselectsence();
}

// Most arrows come in pairs of names that share one effect, with true for the next entry and false
// for the one before. The standings' button only raises a flag here, and the standings' script
// acts on it and clears it.
const WidgetRows rows{
    {R::Scene::KorvanSelectBoxer},
    {
        {{"btn_ss_next"}, ChooseRing},
        {{"arrows01r", "arrows02r"}, Runs<SelectSceneNext>(true)},
        {{"inv_arrows03r", "inv_arrows04r"}, Runs<SelectSceneNext>(false)},
        {{"arrows11"}, Runs<RoundCountNext>(true)},
        {{"inv_arrows12"}, Runs<RoundCountNext>(false)},
        {{"arrows13"}, Runs<RoundTimeNext>(true)},
        {{"inv_arrows14"}, Runs<RoundTimeNext>(false)},
        {{"btn11selectring"}, Runs<SelectSceneBack>()},
        {{R::SceneObject::arrows01, R::SceneObject::arrows02}, ChangePlayer1<Player1Right>},
        {{R::SceneObject::inv_arrows03, R::SceneObject::inv_arrows04}, ChangePlayer1<Player1Left>},
        {{R::SceneObject::arrows05, R::SceneObject::arrows06}, Runs<Player2Right>()},
        {{"inv_arrows07", "inv_arrows08"}, Runs<Player2Left>()},
        {{"locked1"}, OfferBoxer<UnlockBoxer1>},
        {{"locked2"}, OfferBoxer<UnlockBoxer2>},
        {{R::SceneObject::fight01}, Fight},
        {{R::SceneObject::btn11selectboxer}, LeaveBoxers},
        {{"showRank"}, [] { KorvanUIHandler::Usurp(Screens::SelectBoxerRank); }},
        {{R::SceneObject::ranknext}, [] { KorvanUIHandler::ranknext = true; }},
        {{"btn11rank"}, [] { KorvanUIHandler::Suppress(); }},
    },
};

} // namespace
} // namespace Zembra::Korvan
