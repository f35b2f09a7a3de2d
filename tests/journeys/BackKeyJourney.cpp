/*
 * Presses the back key on screens, pop-ups and a running bout, and checks that it undoes one layer
 * at a time: the topmost thing closes and what lay beneath takes presses again. The table of cases
 * launches the game anew for each row, clicks its way in, presses Escape and compares what can be
 * pressed. The quit button is checked too, since a key press that also reached the main menu would
 * bring up the quit dialog.
 */
#include "game/Data/KorvanSceneParam.h"
#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

using BackKeyJourney = BoutJourney;

/// A screen or pop-up, the way to it, and what the back key leaves on the screen.
struct BackCase {
    const char* scene;
    // Must not be empty, since its last entry names the case in the trace.
    std::vector<const char*> opening; ///< Clicked in turn.
    const char* shownAfter;           ///< Takes a press once the key has been pressed,
    const char* goneAfter;            ///< and this no longer does.
};

// The gym and the profile share one scene, and this type picks between them, so it is set in
// prepare, before the scene is used.
void OpenBoxerSceneOn(SceneType type) {
    KorvanSceneParam::Get<KorvanBoxerSceneParam>(R::Scene::KorvanBoxer)->sceneType = type;
}

TEST_F(BackKeyJourney, TheBackKeyDoesWhatTheTopmostCloseOrBackButtonDoes) {
    // Where pop-ups are nested, the key closes the inner one alone: after btn_options and
    // btn_credits, btn_music in the options must take a press and close_credits must not.
    const BackCase cases[] = {
        {R::Scene::KorvanMainMenu, {"btn_options"}, "btn_mm_career", "btn_music"},
        {R::Scene::KorvanMainMenu, {"btn_options", "btn_credits"}, "btn_music", "close_credits"},
        {R::Scene::KorvanMainMenu, {"btn12"}, "btn_mm_career", "btn_special"},
        {R::Scene::KorvanMainMenu, {"btn22"}, "btn_mm_career", "btn11bucks"},
        {R::Scene::KorvanMainMenu, {"btn12", "btn21"}, "btn_mm_career", "adsback"},
        {R::Scene::KorvanMainMenu, {"btn_mm_achieve"}, "btn_mm_career", "close_achievement"},
        {R::Scene::KorvanMainMenu, {"btn_mm_career"}, "btn_mm_career", "btn11careermap"},
        {R::Scene::KorvanMainMenu, {"btn_help"}, "btn_mm_career", "close_help"},
        {R::Scene::KorvanBoxer, {"skill01"}, "btn11gym", "close_punch"},
        {R::Scene::KorvanBoxer, {"ragepunch+"}, "btn11gym", "close_skill"},
        {R::Scene::KorvanBoxer, {"btn12"}, "btn11gym", "btn11ss"},
        {R::Scene::KorvanSelectBoxer, {"btn_ss_next"}, "btn_ss_next", "fight01"},
        {R::Scene::KorvanSelectBoxer, {"arrows01r", "btn_ss_next"}, "btn_ss_next", "close_lockedring"},
    };
    for (const BackCase& each : cases) {
        SCOPED_TRACE(std::string(each.scene) + " after " + each.opening.back());
        Launch({.scene = each.scene, .prepare = [] { OpenBoxerSceneOn(SceneType::Gym); }}, [&] {
            // The std::string makes this a comparison of text; two const char* would be compared
            // by address.
            game->Step(each.scene == std::string(R::Scene::KorvanMainMenu) ? 12 : 2);
            for (const char* button : each.opening) Press(button);
            game->Key("Escape");
            game->Step(settlingSeconds);
            EXPECT_TRUE(CanPress(each.shownAfter)) << DescribeScreen();
            EXPECT_FALSE(CanPress(each.goneAfter));
            EXPECT_FALSE(CanPress("btn_quit_yes"));
        });
    }
}

TEST_F(BackKeyJourney, TheBackKeyLeavesTheGymTheProfileAndTheRingChoiceForTheMainMenu) {
    for (const SceneType type : {SceneType::Gym, SceneType::Profile}) {
        Launch({.scene = R::Scene::KorvanBoxer, .prepare = [type] { OpenBoxerSceneOn(type); }}, [&] {
            game->Step(2);
            game->Key("Escape");
            WaitForScene(R::Scene::KorvanMainMenu);
        });
    }
    Launch({.scene = R::Scene::KorvanSelectBoxer}, [&] {
        game->Step(2);
        game->Key("Escape");
        WaitForScene(R::Scene::KorvanMainMenu);
    });
}

TEST_F(BackKeyJourney, TheBackKeyClosesTheDailyBonusAndTheOfferOfANewDay) {
    const auto pastTheHints = [] {
        for (const char* done : {"TapFight", "TapHere", "profilenextbtn"}) Prefs::SetInt(done, 1);
    };
    Launch({.scene = R::Scene::KorvanMainMenu, .dailyBonus = true, .prepare = pastTheHints}, [&] {
        WaitUntil("the daily bonus", [] { return CanPress("close_dailybonus"); });
        // One launch serves all the rounds, so each key press must clear the menu for the next
        // button. A round that presses no button tests the bonus that the launch itself brought
        // up.
        for (const char* opening : {"", "btn_mm_limited", "btn_mm_dailybonus"}) {
            SCOPED_TRACE(opening);
            if (*opening) Press(opening);
            game->Key("Escape");
            game->Step(settlingSeconds);
            EXPECT_TRUE(CanPress("btn_mm_career")) << DescribeScreen();
            EXPECT_FALSE(CanPress("btn_quit_yes"));
        }
    });
}

TEST_F(BackKeyJourney, InTheMainMenuTheBackKeyOpensAndClosesTheQuitDialog) {
    Launch({.scene = R::Scene::KorvanMainMenu}, [&] {
        game->Step(12);
        game->Key("Escape");
        game->Step(settlingSeconds);
        EXPECT_TRUE(CanPress("btn_quit_yes"));
        // The second press has to cancel the dialog, not confirm it, so the game must still be
        // running afterwards.
        game->Key("Escape");
        game->Step(settlingSeconds);
        EXPECT_FALSE(CanPress("btn_quit_yes"));
        EXPECT_TRUE(CanPress("btn_mm_career"));
        EXPECT_FALSE(game->HasQuit());
    });
}

TEST_F(BackKeyJourney, TheBackKeyPausesABoutAndContinuesItAndALostFocusPausesIt) {
    Fight({}, [&] {
        WaitUntil("the pause button", [] { return CanPress("pause01"); });
        game->Key("Escape");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(CanPress("btn01"));
        // Focus goes and comes back while the bout is already paused. That must neither resume it
        // nor post a second GamePause.
        game->SetFocus(false);
        game->SetFocus(true);
        game->Key("Escape");
        WaitUntil("the pause button", [] { return CanPress("pause01"); });
        EXPECT_EQ(Time::Scale(), 1);
        // One so far. The next key press makes two, closing the help adds none, and the lost focus
        // at the end makes three.
        EXPECT_EQ(TimesPosted(GameEvent::GamePause), 1);

        // Over the help that the pause panel opens, the key closes the help alone.
        game->Key("Escape");
        Press("pause_help");
        game->Key("Escape");
        game->Step(settlingSeconds);
        EXPECT_TRUE(CanPress("btn01"));
        EXPECT_EQ(Time::Scale(), 0);
        Click("btn01");

        WaitUntil("the pause button", [] { return CanPress("pause01"); });
        // This time focus goes during play, so the loss itself must pause the bout, and half a
        // second later it must still stand still.
        game->SetFocus(false);
        game->Step(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(CanPress("btn01"));
        EXPECT_EQ(TimesPosted(GameEvent::GamePause), 3);
    });
}

} // namespace
} // namespace Zembra::Korvan
