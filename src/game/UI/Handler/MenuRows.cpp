// What the widgets of the main menu and its pop-ups do.

#include "game/Commands/HelpCommands.h"
#include "game/Commands/MenuCommands.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Data/PrefKeys.h"
#include "game/Data/Purchase.h"
#include "game/Platform/Platform.h"
#include "game/SceneScripts/CoinRise.h"
#include "game/UI/Handler/KorvanUIHandler.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "game/Utils/R.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

using Screens = KorvanUIEpic::CharacterName;

constexpr int tutorialGiftCoins = 250;

// The preference records which way the player went on: "quick" here, "career" in OpenCareerMap().
// Both write the same key, so the later choice replaces the earlier one, and both write it before
// the screen changes.
void OpenQuickPlay() {
    Prefs::SetString(PrefKeys::openutilspanel, "quick");
    KorvanUIHandler::gotoselectsence();
}

void OpenProfile() {
    KorvanScenes::LoadAs<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer, SceneType::Profile,
                                                UIActionHandler::GetInstance());
}

// Loads the same scene as OpenProfile(); only the SceneType in the parameter tells the two apart.
void OpenGym() {
    Prefs::SetInt(PrefKeys::TapHere, 1);
    KorvanScenes::LoadAs<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer, SceneType::Gym, UIActionHandler::GetInstance());
}

void OpenCareerMap() {
    Prefs::SetInt(PrefKeys::rankpanel, 0);
    Prefs::SetString(PrefKeys::openutilspanel, "career");
    KorvanUIHandler::Usurp(Screens::CareerMap);
    // While this is set, ChangePlayer1() ignores the arrows, because the map's own arrows bear the
    // same names. LeaveCareerMap() must clear it, or player 1's boxer would stay fixed in a later
    // quick bout.
    KorvanUIHandler::careeFlag = true;
    Platform::ShowAdsBanner_left();
}

void LeaveCareerMap() {
    Platform::HideAdsBanner();
    KorvanUIHandler::Suppress();
    // Needed() looks among active objects and throws when the panel is not one of them, so this
    // relies on the panel still being active after Suppress().
    KorvanUIHandler::Needed(R::SceneObject::careermappanel).SetActive(false);
    KorvanUIHandler::careeFlag = false;
}

void LeaveOptions() {
    KorvanUIHandler::Suppress();
    // The inner Needed() finds the active panel and the outer one checks its child, so a throw
    // names whichever of the two is missing.
    KorvanUIHandler::Needed(KorvanUIHandler::Needed(R::SceneObject::optionspanel).FindChild("mainblack"), "mainblack")
        .SetActive(true);
}

/// The gift and the mark that it was taken are one commit; when that fails, the gift stays on offer.
void TakeTutorialGift() {
    KorvanSqlite& db = KorvanSqlite::GetInstance();
    // A press after the gift was taken only closes the pop-up. The first press adds 250 coins and
    // sets the mark to 1, so a second one ends here and adds nothing.
    if (Prefs::GetInt(PrefKeys::tutorialGiftTaken) == 1)
        return Commander::GetInstance().Execute<TutorialGiftShow>(false);
    const bool isTaken = Purchase::Claim(db, [&] {
        Prefs::SetInt(PrefKeys::tutorialGiftTaken, 1);
        db.IncreaseCoins(tutorialGiftCoins);
    });
    // The pop-up is left open on a failed commit, so the player can press again.
    if (!isTaken) return;
    Commander::GetInstance().Execute<TutorialGiftShow>(false);
    Commander::GetInstance().Execute<TutorialReward>();
    uppanelStart::Getinstance().begin();
}

void CloseQuitPopup() {
    Platform::HideSmall();
    Commander::GetInstance().Execute<QuitShow>(false);
}

// The pop-up and its small advertisement go first, then the command to quit runs.
void QuitGame() {
    CloseQuitPopup();
    Commander::GetInstance().Execute<Quit>();
}

void QuitToMoreGames() {
    CloseQuitPopup();
    Platform::ShowMoreGames();
}

// The three quit buttons are marked as not handled, so their widgets' own actions still follow the
// effects given here.
const WidgetRows mainMenuRows{
    {R::Scene::KorvanMainMenu},
    {
        {{"btn_mm_quickplay"}, OpenQuickPlay},
        {{"btn_mm_profile"}, OpenProfile},
        {{"btn_mm_gym"}, OpenGym},
        {{"btn_mm_career"}, OpenCareerMap},
        {{"btn11careermap"}, LeaveCareerMap},
        {{"btn_options"}, [] { KorvanUIHandler::Usurp(Screens::Options); }},
        {{"btn11options"}, LeaveOptions},
        {{"btn_help"}, Runs<HelpShow>(true)},
        {{"btn_moregames"}, Platform::ShowMoreGames},
        {{"rate01", "rateframe01"}, Platform::Rating},
        {.names = {"btn_quit_yes"}, .effect = QuitGame, .handled = false},
        {.names = {"btn_quit_no"}, .effect = CloseQuitPopup, .handled = false},
        {.names = {"btn_quit_moregames"}, .effect = QuitToMoreGames, .handled = false},
    },
};

/// The pictures of help, which the bout's pause panel opens too.
const WidgetRows helpRows{
    {R::Scene::KorvanMainMenu, R::Scene::KorvanPlaying},
    {
        {{R::SceneObject::close_help}, Runs<HelpShow>(false)},
        {{"arrows01_help", "arrows02_help"}, Runs<HelpNext>(true)},
        {{"inv_arrows03_help", "inv_arrows04_help"}, Runs<HelpNext>(false)},
    },
};

/// The lessons' gift, given in the profile.
const WidgetRows giftRows{{R::Scene::KorvanBoxer}, {{{"btn_tutorialgift"}, TakeTutorialGift}}};

const WidgetRows gymRows{
    {R::Scene::KorvanGym},
    {
        {{R::SceneObject::close_notificationguide},
         [] {
             const char* guide = R::SceneObject::notificationpanel;
             // UnderRoot() also finds an inactive panel, so a press while it is already hidden
             // does not throw; only a scene without the panel does.
             KorvanUIHandler::Needed(KorvanUIHandler::UnderRoot(guide), guide).SetActiveRecursively(false);
         }},
    },
};

} // namespace
} // namespace Zembra::Korvan
