/*
 * Drives the main menu as a player would, from the loading screen and the intro to the options,
 * the help pages and the quit pop-up. Tests that are not about the intro open the menu scene
 * directly through InMenu, which waits until the menu takes presses before it runs their script.
 * What must outlast a run is set in one launch and looked up in a second one.
 */
#include "game/Game/SoundManager.h"
#include "game/UI/Loading/KorvanScenes.h"
#include "host/app/Engine.h"
#include "host/scene/SceneLoader.h"
#include "journeys/Journey.h"

namespace Zembra::Korvan {
namespace {

using namespace std::chrono_literals;
using ::testing::StartsWith;

class MainMenuJourney : public Journey {
protected:
    /// A launch that begins once the intro is over.
    void InMenu(const std::function<void()>& play, std::chrono::seconds closedFor = {}) {
        Launch({.scene = R::Scene::KorvanMainMenu, .closedFor = closedFor}, [&] {
            // A button that can be pressed is the sign that the menu is ready; before that, the
            // script's first click could come too early.
            WaitUntil("the menu", [] { return CanPress("btn_options"); });
            game->Step(1);
            play();
        });
    }

    static bool MusicPlays() { return SoundManager::GetInstance().IsPlaying(R::Sound::m_startmenu); }
};

TEST_F(MainMenuJourney, TheGameLoadsAndPlaysItsIntroOnceInARun) {
    Launch({}, [&] {
        game->Step(1);
        EXPECT_TRUE(Sees("!")) << "a tip";
        Shot("loading");

        WaitForScene(R::Scene::KorvanMainMenu);
        EXPECT_TRUE(MusicPlays());
        // The intro is looked at twice: 8.5 seconds in, the logo shows and no button is there, and
        // at 11.5 seconds the logo is gone and the menu is open.
        game->Step(8.5);
        EXPECT_EQ(SpriteOf("logofirst"), "logo");
        EXPECT_THAT(Driver::Look().buttons, ::testing::IsEmpty());
        EXPECT_FALSE(Sees("Tap to fight!"));
        Shot("intro");

        game->Step(3);
        EXPECT_EQ(SpriteOf("logofirst"), "");
        EXPECT_TRUE(Sees("Tap to fight!"));
        for (const char* button : {"btn_mm_career", "btn_mm_quickplay", "btn_mm_gym", "btn_mm_profile", "btn12"}) {
            EXPECT_TRUE(CanPress(button)) << button;
        }
        Shot("main-menu");

        // Loaded again in the same process, the menu must skip its intro: a tenth of a second has
        // to be enough for a button that was missing for more than 8.5 seconds the first time.
        KorvanScenes::LoadMainMenu(SoundManager::GetInstance());
        WaitUntil("the loading screen", [] { return SceneLoader::CurrentName() == R::Scene::KorvanLoading; });
        Shot("loading-again");
        WaitForScene(R::Scene::KorvanMainMenu);
        game->Step(0.1);
        EXPECT_TRUE(CanPress("btn_mm_career"));
    });
}

TEST_F(MainMenuJourney, OptionsTakeEffectAtOnceAndOutlastTheRun) {
    InMenu([&] {
        Click("btn_options");
        EXPECT_EQ(TimesHeard(R::Sound::fx_button), 1);
        Click("btn_sound");
        // Counted after the press on the sound switch, so it does not matter whether that press
        // was itself heard. The presses that follow must leave the count as it is.
        const int clicksHeard = TimesHeard(R::Sound::fx_button);
        Click("btn_music");
        // A row takes the press everywhere, its pictogram and its name too: off, on and off again.
        for (const char* energy : {"btn_EF", "bg105", "bg106"}) Click(energy);
        // One press turns the notifications off, and the press on bg108 in the second launch turns
        // them on again.
        Click("bg107");
        EXPECT_FALSE(MusicPlays());
        EXPECT_EQ(TimesHeard(R::Sound::fx_button), clicksHeard);
        EXPECT_FALSE(Sees("Tap to fight!"));
        Shot("options");

        Click("btn_credits");
        game->Step(0.5);
        // While the credits are open, the options behind them must not take presses.
        EXPECT_FALSE(CanPress("btn_music"));
        Shot("credits");
        Click("close_credits");
        Click("btn11options");
        game->Step(0.5);
        EXPECT_TRUE(CanPress("btn_mm_career"));
        EXPECT_FALSE(CanPress("btn_music"));
    });
    // This is a new process, so the switches can only be off because the first launch stored them
    // so.
    InMenu([&] {
        EXPECT_FALSE(MusicPlays());
        Click("btn_options");
        game->Step(0.5);
        for (const auto& [toggle, on] : {std::pair<std::string, bool>("MusicToggle", false),
                                         {"SoundToggle", false},
                                         {"EnergyToggle", false},
                                         {"NotificationToggle", false}}) {
            // Just one of the two pictures may show. For a switch that is off, the sprite of "/on"
            // has to be empty and that of "/off" must not be.
            EXPECT_EQ(SpriteOf(toggle + "/on").empty(), !on) << toggle;
            EXPECT_EQ(SpriteOf(toggle + "/off").empty(), on) << toggle;
        }
        Click("btn_music");
        EXPECT_TRUE(MusicPlays());
        Click("bg108");
        EXPECT_FALSE(SpriteOf("NotificationToggle/on").empty());
    });
}

TEST_F(MainMenuJourney, HelpPagesLoopAndTheBackKeyOffersToQuit) {
    InMenu([&] {
        Click("rateframe01"); // The star on the rate button.
        EXPECT_TRUE(Sees("Not available on this device"));
        game->Step(4);
        Click("btn_help");
        // Each arrow has a wider zone behind it, which takes the presses that just miss it.
        for (const auto& [arrow, text] : {std::pair("inv_arrows03_help", "Only a knock-out"),
                                          {"arrows01_help", "Tap the left"},
                                          {"arrows02_help", "Swipe left"},
                                          {"inv_arrows04_help", "Tap the left"},
                                          {"arrows01_help", "Swipe left"}}) {
            Click(arrow);
            game->Step(0.6);
            EXPECT_THAT(TextOf("help_content"), StartsWith(text));
        }
        Shot("help");
        Click("close_help");

        game->Key("Escape");
        // The first press opens the pop-up. If this one counted too, it would close it again and
        // the check below would fail.
        game->Key("Escape");
        game->Step(0.6);
        EXPECT_TRUE(CanPress("btn_quit_yes")) << "the second press came too soon to count";
        Shot("quit");
        game->Key("Escape");
        EXPECT_FALSE(CanPress("btn_quit_yes"));

        // Each way out leaves the key ready to open the pop-up again.
        for (const char* button : {"btn_quit_no", "btn_quit_moregames", "btn_quit_yes"}) {
            EXPECT_FALSE(Engine::Current().IsQuitRequested());
            // Keeps the presses far enough apart for the next one to count.
            game->Step(0.6);
            game->Key("Escape");
            Click(button);
        }
        EXPECT_TRUE(Engine::Current().IsQuitRequested());
    });
}

} // namespace
} // namespace Zembra::Korvan
