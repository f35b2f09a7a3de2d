/*
 * Presses a long list of keys at chosen moments of the game, then checks that the ordinary way on
 * still works. A table gives for each moment how to open the game, how to reach the moment and how
 * to go on from it; one loop plays the rows, each in a launch or bout of its own, with the keys
 * pressed between the last two steps. The helpers of the fixture carry the endings that several
 * rows share. The second test covers the developer keys, whose switch is global state and has to
 * be off again afterwards.
 */
#include "framework/Devs/Dev.h"
#include "game/Boxer/BoxerClinch.h"
#include "game/Boxer/BoxerRecover.h"
#include "game/Game/RoundManager.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "host/scene/SceneLoader.h"
#include "host/time/Time.h"
#include "journeys/BoutJourney.h"
#include "players/Gestures.h"
#include "players/Pupil.h"

namespace Zembra::Korvan {
namespace {

using namespace R::Scene;

/// Every letter and digit, and the keys of the controls' table but the back key, which does what it is meant to
/// only where the table gives it a meaning. The window hears Alt+Enter before the game does: the game gets the two keys
/// one by one.
std::vector<std::string> EveryKey() {
    std::vector<std::string> keys = {"Space", "Left", "Right", "Return", "Left Alt"};
    // The call builds a string of one such character, so the list ends with 5 + 26 + 10 = 41
    // names.
    for (char letter = 'A'; letter <= 'Z'; ++letter) keys.emplace_back(1, letter);
    for (char digit = '0'; digit <= '9'; ++digit) keys.emplace_back(1, digit);
    return keys;
}

/// A player who drums on the keyboard wherever he is, and must still find his way on.
class EveryKeyJourney : public BoutJourney {
protected:
    // Spent on a lesson's card twice: before the keys are pressed, and again before the pupil does
    // what the card says.
    static constexpr double readingSeconds = 1.2;

    /// A moment of the game, and the way on from it that no key may take away.
    struct Moment {
        const char* name;
        std::optional<Bout> bout; ///< Opens into this bout, or else by `launch`.
        LaunchOptions launch;
        std::function<void()> reach;
        std::function<void()> goOn; ///< Finds the way on, and takes it.
    };

    static LaunchOptions Exercise(ExerciseType type) {
        return {.scene = KorvanGym,
                .prepare = [=] { KorvanSceneParam::Get<KorvanGymSceneParam>(KorvanGym)->exerciseType = type; }};
    }
    // Gives an empty name while there is no manager or no current lesson. It can therefore be
    // polled at any time, and a lesson that ends with none after it counts as a change of name
    // too.
    static std::string CurrentLesson() {
        const auto manager = KorvanTutorialManager::Existing();
        return manager && manager->currentTutorial ? manager->currentTutorial->Name() : "";
    }
    // A tap game that does not exist yet counts as one that is not running, so this can be asked
    // before either has been created.
    static bool IsTapGameOn() {
        const Ref<BoxerClinch> clinch = BoxerClinch::Existing();
        const Ref<BoxerRecover> recover = BoxerRecover::Existing();
        return (clinch && clinch->started) || (recover && recover->started);
    }

    // Leaves a tenth of the full health. It waits for the Playing state first, so that the round
    // is under way when the health is set.
    void Wound() {
        WaitForState(GameState::Playing);
        Player1().boxerInfo->SetCurrentHealth(0.1f * Player1().boxerInfo->Health());
    }
    // Empties the opponent's health and, half a second later, sets his recoverScale to zero. The
    // callers then wait for the end of the bout, so he must not get up and fight on.
    void KnockOpponentOut() {
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetCurrentHealth(0);
        game->Step(0.5);
        Player2().recoverScale = 0;
    }
    /// Taps as the tap games ask, until they are over; then the bout goes on.
    void DrumToTheBout() {
        // The drummed keys may have ended the tap game already; then no tap is made and only the
        // waits below remain. The limit of 200 stops the loop if the game never ends, and the wait
        // for the Playing state then reports it.
        for (int taps = 0; taps < 200 && IsTapGameOn(); ++taps) Drum(*game);
        WaitForState(GameState::Playing, 5);
        WaitUntil(
            "the bout's buttons", [] { return CanPress("pause01"); }, 3);
    }
    void LeaveTheBoard() {
        Click("btn100");
        // The button either starts loading the next scene at once or leaves a panel to be closed
        // first. Both ways have to end at the choice of boxer.
        if (!SceneLoader::IsLoading()) Click("close_rate");
        WaitForScene(KorvanSelectBoxer);
    }
    void FinishExercise() {
        // Checked before the wait, because the keys must not have taken away the pause button
        // while the exercise still runs.
        EXPECT_TRUE(CanPress("pause01"));
        // The keys are pressed once the clock shows 00:30, so 35 seconds cover the whole exercise
        // and leave some to spare.
        WaitUntil(
            "the end of the exercise", [] { return CanPress("gym_btn"); }, 35);
        Click("gym_btn");
        game->Step(settlingSeconds);
        // The note does not have to appear. With or without it the way leads back to the same
        // scene.
        if (CanPress("btn_notificationguide")) Click("btn_notificationguide");
        WaitForScene(KorvanBoxer);
    }
};

TEST_F(EveryKeyJourney, NoKeyTakesThePlayersWayOnAnywhere) {
    const auto toTheGym = [] { KorvanSceneParam::Get<KorvanBoxerSceneParam>(KorvanBoxer)->sceneType = SceneType::Gym; };
    const auto leaveTheBoard = [&] { LeaveTheBoard(); };
    const auto clockRuns = [&] {
        WaitUntil(
            "the clock", [] { return TextOf("time") == "00:30"; }, 5);
    };
    const auto finishExercise = [&] { FinishExercise(); };
    // The lesson comes first, on a data folder that is still new.
    const Moment moments[] = {
        {"a lesson's card",
         {},
         {.tutorialsDone = false},
         [&] {
             WaitForScene(KorvanPlaying);
             WaitUntil("the first card", [] { return CurrentLesson() == "TTS"; });
             game->Step(readingSeconds);
         },
         [&] {
             // The name is kept before the pupil acts, since the wait below ends when the current
             // name differs from it. An empty name here would mean that the keys had ended the
             // lesson.
             const std::string lesson = CurrentLesson();
             ASSERT_NE(lesson, "");
             game->Step(readingSeconds);
             ASSERT_TRUE(Pupil::Obey(*this)) << "the card of " << lesson << " says nothing to do";
             WaitUntil(
                 "the end of " + lesson, [&] { return CurrentLesson() != lesson; }, 6);
         }},
        {"the main menu",
         {},
         {.scene = KorvanMainMenu},
         [&] { WaitUntil("the menu", [] { return CanPress("btn_mm_career"); }); },
         [&] {
             // Here the back key asks whether to quit, and asked again, does not.
             game->Key("Escape");
             game->Step(settlingSeconds);
             EXPECT_TRUE(CanPress("btn_quit_yes"));
             game->Key("Escape");
             Press("btn_mm_career");
             EXPECT_TRUE(CanPress("btn11careermap"));
         }},
        {"the gym's panel",
         {},
         {.scene = KorvanBoxer, .prepare = toTheGym},
         [&] { WaitUntil("the panel", [] { return CanPress("training01"); }); },
         [&] {
             Click("training01");
             WaitForScene(KorvanGym);
         }},
        {"the choice of ring and opponent",
         {},
         {.scene = KorvanSelectBoxer},
         [&] { WaitUntil("the rings", [] { return CanPress("btn_ss_next"); }); },
         [&] {
             Press("btn_ss_next");
             Click("fight01");
             WaitForScene(KorvanPlaying);
         }},
        {"the pause panel",
         Bout{},
         {},
         [&] {
             WaitForState(GameState::Playing);
             Click("pause01");
         },
         [&] {
             // The panel must still be there after the keys. Continuing has to bring back both the
             // buttons and the normal speed of time, as a bout could otherwise look resumed and
             // stand still.
             Click("btn01");
             WaitUntil(
                 "the bout's buttons", [] { return CanPress("pause01"); }, 3);
             EXPECT_EQ(Time::Scale(), 1);
             // The back key pauses the bout and continues it.
             game->Key("Escape");
             EXPECT_TRUE(CanPress("btn01"));
             game->Key("Escape");
             WaitUntil(
                 "the bout's buttons", [] { return CanPress("pause01"); }, 3);
             EXPECT_EQ(Time::Scale(), 1);
         }},
        {"a clinch",
         Bout{},
         {},
         [&] {
             Wound();
             Click("clinch");
         },
         [&] {
             DrumToTheBout();
             // The drummed keys may have helped or spoilt the clinch, so either verdict will do,
             // but there must be exactly one.
             EXPECT_EQ(TimesPosted(GameEvent::ClinchSuccess) + TimesPosted(GameEvent::ClinchFailed), 1);
         }},
        {"the count",
         Bout{},
         {},
         [&] {
             WaitForState(GameState::Playing);
             Player1().boxerInfo->SetCurrentHealth(0);
             WaitUntil("the count", [&] { return TimesPosted(GameEvent::RecoverStart) == 1; });
         },
         [&] {
             DrumToTheBout();
             EXPECT_EQ(TimesPosted(GameEvent::RecoverSuccessBefore3), 1);
         }},
        {"the rest between rounds",
         Bout{.rounds = 2, .roundSeconds = 2},
         {},
         [&] { WaitForState(GameState::Rest); },
         [&] {
             WaitUntil(
                 "the invitation", [] { return Sees("Tap to continue"); }, 10);
             game->Tap({0.5f, 0.5f});
             WaitForState(GameState::Playing, 10); // The boxers walk in, and the round is announced.
             // This is the second round of two, so the number counts from zero.
             EXPECT_EQ(RoundManager::GetInstance().CurrentRound(), 1);
         }},
        {"the final bell of a bout that goes the distance",
         Bout{.rounds = 1, .roundSeconds = 2},
         {},
         [&] {
             WaitUntil(
                 "the bell", [&] { return TimesPosted(GameEvent::RoundOver) == 1; }, 10);
         },
         [&] {
             WaitUntil(
                 "the result board", [] { return CanPress("btn100"); }, 15);
             LeaveTheBoard();
         }},
        {"the knock-out",
         Bout{},
         {},
         [&] {
             KnockOpponentOut();
             // The keys fall right after the bout is declared over, before the wait for the board.
             // The next row waits for the board itself and presses them there.
             WaitUntil("the count's end", [&] { return TimesPosted(GameEvent::GameOver) == 1; });
         },
         leaveTheBoard},
        {"the result board",
         Bout{},
         {},
         [&] {
             KnockOpponentOut();
             WaitUntil("the result board", [] { return CanPress("btn100"); });
         },
         leaveTheBoard},
        {"the heavy bag", {}, Exercise(ExerciseType::Sandbag), clockRuns, finishExercise},
        {"the reflex bag", {}, Exercise(ExerciseType::ReflexBag), clockRuns, finishExercise},
        {"the squat", {}, Exercise(ExerciseType::Squat), clockRuns, finishExercise},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // Captures the row by reference, which is sound because the launch or bout below finishes
        // within the same turn of the loop.
        const auto play = [&] {
            moment.reach();
            for (const std::string& key : EveryKey()) game->Key(key);
            // Gives a panel or a change of scene that a key has set off time to show, so that the
            // way on is tried against the result and not ahead of it.
            game->Step(settlingSeconds);
            Shot(std::string("every_key_") + moment.name);
            moment.goOn();
        };
        // A row with a bout ignores its launch options; a row without one uses them.
        moment.bout ? Fight(*moment.bout, play) : Launch(moment.launch, play);
    }
}

// The game that a player starts leaves them off: F and J are where his hands rest to drum.
TEST_F(EveryKeyJourney, TheDeveloperKeysActWhereSwitchedOnAndOnlyWhileTheBoutIsUnderWay) {
    using enum GameEvent::GameEventType;
    // Each key is paired with the event it posts. W stands last, so the state of the clinch is
    // checked right after the key that asks for it.
    const std::pair<const char*, GameEvent::GameEventType> developerKeys[] = {
        {"R", ClinchSuccess}, {"F", ClinchFailed}, {"W", PlayerClinch}};
    // The destructor switches the keys off however the test ends, even when a failed wait throws,
    // so that later tests in the same process do not inherit them.
    struct SwitchedOff {
        ~SwitchedOff() { Dev::keys = false; }
    } const afterwards;
    // Compares with the counts taken just before, not with zero, because in the run with the keys
    // on each event has been posted once already. All keys are pressed before any count is
    // compared, so a key that posts another key's event is caught as well.
    const auto pressedInVain = [&](const char* when) {
        std::map<GameEvent::GameEventType, int> before;
        for (const auto& [key, event] : developerKeys) before[event] = TimesPosted(event);
        for (const auto& [key, event] : developerKeys) game->Key(key);
        for (const auto& [key, event] : developerKeys) EXPECT_EQ(TimesPosted(event), before[event]) << key << when;
    };
    for (const bool isSwitchedOn : {false, true}) {
        SCOPED_TRACE(isSwitchedOn ? "switched on" : "off");
        Fight({}, [&] {
            Dev::keys = isSwitchedOn;
            WaitForState(GameState::Playing);
            for (const auto& [key, event] : developerKeys) {
                game->Key(key);
                EXPECT_EQ(TimesPosted(event), isSwitchedOn ? 1 : 0) << key;
            }
            EXPECT_EQ(BoxerClinch::GetInstance().started, isSwitchedOn) << "W asks for a clinch";
            // With the keys off no clinch has started, so this makes no tap and just waits for the
            // bout's buttons.
            DrumToTheBout();

            KnockOpponentOut();
            WaitUntil("the result board", [] { return CanPress("btn100"); });
            pressedInVain(" on the result board");
            LeaveTheBoard();
        });
    }
    // Between the bell that ends a bout that went the distance and the verdict, the bout is over too.
    Fight({.rounds = 1, .roundSeconds = 2}, [&] {
        Dev::keys = true;
        WaitUntil(
            "the bell", [&] { return TimesPosted(GameEvent::RoundOver) == 1; }, 10);
        // One second puts the presses after the bell and ahead of the result board, which is
        // awaited below.
        game->Step(1);
        pressedInVain(" after the bell");
        EXPECT_FALSE(CanPress("pause01")) << "the fight's buttons have come back";
        WaitUntil(
            "the result board", [] { return CanPress("btn100"); }, 15);
        LeaveTheBoard();
    });
}

} // namespace
} // namespace Zembra::Korvan
