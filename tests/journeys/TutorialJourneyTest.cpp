/*
 * Leads a new player through the tutorials, from the first lessons in the ring to the profile
 * tour, the first bout and the gym, by touch and by keyboard. Most of the tests walk the step
 * lists in order: wait until a step is current, give it time to be read, do what it asks, and wait
 * until another takes its place. Progress is kept in the preferences, so a further launch within a
 * test takes up where the last one ended. Other tests feed in wrong, early or repeated input and
 * check that the current step stands. The order of the lists matters, since a step is awaited for
 * a few seconds only.
 */
#include "game/Animation/BoxerTrailController.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/KorvanGameInfo.h"
#include "game/Tutorials/KorvanTutorialManager.h"
#include "game/Tutorials/SpareSteps.h"
#include "game/Utils/R.h"
#include "game/Utils/Res.h"
#include "host/prefs/Prefs.h"
#include "host/scene/SceneLoader.h"
#include "host/time/Time.h"
#include "journeys/Journey.h"
#include "players/Fighter.h"
#include "players/Pupil.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using namespace R::Scene;
using ::testing::HasSubstr;

/// Those that wait for the player, in their order.
constexpr const char* boutSteps[] = {"TTS",       "Welcome",    "RightJab",   "RightJab2",     "LeftHook",
                                     "LeftHook1", "RightHook",  "RightHook2", "RightUppercut", "RightUppercut1",
                                     "DodgeLeft", "DodgeRight", "KnockDown",  "Clinch",        "Clinching",
                                     "HpSt",      "StaSt",      "Rage",       "Punch"};
// These names are compared with the current tutorial's own name and also form the preference keys,
// so they must match both exactly.
constexpr const char* profileSteps[] = {"ProfileFirst", "TryItOn", "TapGreen", "OtherItems"};
constexpr const char* gymSteps[] = {"GymFirst",     "DailyTraining", "ImproveYou", "RagePunch",
                                    "PassiveSkils", "NeedVip",       "GymEnd"};

constexpr int startingCoins = 500, giftCoins = 250;
// The first is the pause before a step is obeyed, the second the wait after the ring's scene has
// come up.
constexpr double readingSeconds = 1.2, coverSeconds = 2.6;

/// A new player, who knows nothing but what the screen tells him.
class TutorialJourney : public Journey {
protected:
    // May be called several times in one test: the later launches go on from the steps already
    // finished, though each is started with the same options.
    void LaunchAsNewcomer(const std::function<void()>& play) {
        Launch({.tutorialsDone = false, .dailyBonus = true}, play);
    }

    // Gives an empty string when there is no manager or no step under way. The end of a chain's
    // last step therefore also counts as a change of step.
    static std::string CurrentStep() {
        const auto manager = KorvanTutorialManager::Existing();
        return manager && manager->currentTutorial ? manager->currentTutorial->Name() : "";
    }

    static int Coins() { return KorvanSqlite::GetInstance().GetCoins(); }

    void EnterRing() {
        WaitForScene(KorvanPlaying);
        game->Step(coverSeconds);
    }

    /// Reads the step, and does as it says until it is over.
    void Follow(const std::string& step) {
        // Waiting for the name first keeps the gesture from landing in the step before.
        WaitUntil(
            step, [&] { return CurrentStep() == step; }, 5);
        game->Step(readingSeconds);
        Shot(step);
        ASSERT_TRUE(Pupil::Obey(*this)) << "the screen does not say what to do in " << step;
        WaitUntil(
            "the end of " + step, [&] { return CurrentStep() != step; }, 6);
        // The finished step must be on record by now, for example as T_Welcome, or a player who
        // quits here would have to repeat it.
        EXPECT_EQ(Prefs::GetInt("T_" + step), 1);
    }

    // The hint is awaited before the click, so a button that works without its hint does not pass.
    void FollowMenuHint(const char* hint, const char* button) {
        WaitForScene(KorvanMainMenu);
        WaitUntil(hint, [&] { return Sees(hint); });
        game->Step(1);
        Shot(button);
        Click(button);
    }

    void FightFirstBout() {
        Click("career_next");
        WaitForScene(KorvanSelectBoxer);
        game->Step(1);
        Shot("first_pairing");
        Click("fight01");
        WaitForScene(KorvanPlaying);
        // The pause button can be pressed only once the bout is under way, so it stands for the
        // bell.
        WaitUntil("the bell", [] { return CanPress("pause01"); });
        EXPECT_EQ(TextOf("tutorial_text"), "");
        Fighter(*this, Styles::beginner, 1).Fight();
        Shot("first_result");
        Click("btn100");
        // If no scene is loading after the result is closed, a rating pop-up is in the way and has
        // to be closed first.
        if (!SceneLoader::IsLoading()) Click("close_rate");
        WaitForScene(KorvanSelectBoxer);
        Click("btn11selectboxer");
    }

    // Starts from the boxer's scene and returns to it, so that calls can follow one another.
    void LearnExercise(const char* button, const std::string& step) {
        Click(button);
        WaitForScene(KorvanGym);
        // The exercise stands still while its lesson is up, and time must run again once the
        // lesson is over.
        EXPECT_EQ(Time::Scale(), 0);
        Follow(step);
        EXPECT_EQ(Time::Scale(), 1);
        WaitUntil(
            "the exercise's end", [] { return CanPress("gym_btn"); }, 90);
        Click("gym_btn");
        game->Step(1);
        // This pop-up does not come after every exercise, so it is closed only where it shows.
        if (CanPress("btn_notificationguide")) Click("btn_notificationguide");
        WaitForScene(KorvanBoxer);
    }
};

TEST_F(TutorialJourney, ANewcomerIsLedFromTheFirstJabToHisFirstBoutAndTheGym) {
    LaunchAsNewcomer([&] {
        EnterRing();
        for (const char* step : boutSteps) Follow(step);
        EXPECT_EQ(Time::Scale(), 1);

        WaitForScene(KorvanBoxer);
        Click("btn_tutorialgift");
        Pupil::NameBoxer(*this);
        WaitUntil("the tour", [] { return CurrentStep() == profileSteps[0]; });
        game->Step(readingSeconds);
        // They lie within the first frame, and a pop-up of theirs would cover what the later ones point at.
        EXPECT_FALSE(CanPress("skill01")) << "the slots wait out the tour";
        for (const char* step : profileSteps) Follow(step);
        EXPECT_TRUE(CanPress("skill01"));
        // 500 to start with and 250 from the gift make 750; the tour itself must neither cost nor
        // pay anything.
        EXPECT_EQ(Coins(), startingCoins + giftCoins);
        game->Step(0.5);
        Shot("profile_next");
        Click("profilenextbtn");

        FollowMenuHint("Tap to fight!", "btn_mm_career");
        FightFirstBout();

        // The daily bonus covers the menu after the first bout, and must go before the next hint
        // can be followed.
        Click("close_dailybonus", 30);
        FollowMenuHint("Get stronger!", "btn_mm_gym");
        WaitForScene(KorvanBoxer);
        for (const char* step : gymSteps) Follow(step);
        EXPECT_FALSE(CanPress("btn_tutorialgift"));
        LearnExercise("training01", "gymSandbag");
        LearnExercise("training02", "gymDeepSquat");
        LearnExercise("training03", "gymReflexBag");
    });
}

TEST_F(TutorialJourney, HeWhoQuitsAfterEveryStepGoesOnWhereHeWas) {
    for (const char* step : boutSteps) {
        SCOPED_TRACE(step);
        // One launch for each step: the next launch must open on the next step, or its wait runs
        // out.
        LaunchAsNewcomer([&] {
            EnterRing();
            Follow(step);
        });
    }
    // Three more places to quit: with the gift in sight, with it taken, and with the boxer named.
    // Each launch starts from what the one before left behind.
    LaunchAsNewcomer([&] { WaitUntil("the gift", [] { return CanPress("btn_tutorialgift"); }); });
    LaunchAsNewcomer([&] { Click("btn_tutorialgift"); });
    LaunchAsNewcomer([&] { Pupil::NameBoxer(*this); });

    const auto resumeTour = [&](const char* button, const char* step) {
        SCOPED_TRACE(step);
        LaunchAsNewcomer([&] {
            Click(button, 30);
            WaitForScene(KorvanBoxer);
            Follow(step);
            // Checked after every resumed step, so a gift paid twice or lost on a restart would
            // show.
            EXPECT_EQ(Coins(), startingCoins + giftCoins);
        });
    };
    for (const char* step : profileSteps) resumeTour("btn_mm_profile", step);
    for (const char* step : gymSteps) resumeTour("btn_mm_gym", step);
}

TEST_F(TutorialJourney, ALessonWaitsOutHastyAndWrongGesturesAndCannotBeLost) {
    LaunchAsNewcomer([&] {
        EnterRing();
        for (const std::string step : boutSteps) {
            if (step == "Welcome") {
                game->Tap({0.5f, 0.5f});
            } else if (step == "LeftHook" || step == "RightUppercut") {
                // None of these three is the gesture asked for: a tap on the right, a swipe
                // leftwards on the right half, and an upward swipe on the left.
                game->Step(readingSeconds);
                game->Tap({0.7f, 0.5f});
                game->Swipe({0.8f, 0.5f}, {0.5f, 0.5f});
                game->Swipe({0.2f, 0.8f}, {0.2f, 0.4f});
            } else if (step == "KnockDown") {
                // Far longer than a count of ten, to show that a player who does nothing is not
                // counted out in the lesson.
                game->Step(30);
            } else if (step == "Clinching") {
                // Nobody taps here, and the lost clinch still leads on to the next step. The rest
                // of the round is skipped because this step is already over.
                WaitUntil("the lost clinch", [] { return CurrentStep() == "HpSt"; });
                continue;
            }
            game->Key("Escape");
            game->SetFocus(false);
            game->SetFocus(true);
            ASSERT_EQ(CurrentStep(), step);
            Follow(step);
        }
        WaitForScene(KorvanBoxer);
    });
}

TEST_F(TutorialJourney, AtAKeyboardEveryLessonTakesTheKeyOfTheControlsTableAndNoOther) {
    // What the keys of a bout do, and any key for a touch that only continues; a tap game takes every key.
    struct KeyLesson {
        const char* step;
        // Null marks a tap game, which is drummed through instead of being answered by one key.
        const char* key;
        // Pressed before the right key; none of them may move the lesson on.
        std::vector<const char*> otherKeys = {};
    };
    const KeyLesson lessons[] = {
        {"TTS", "Space"},
        {"Welcome", "Return"},
        {"RightJab", "D", {"Z", "S", "Right"}},
        {"RightJab2", "A"},
        {"LeftHook", "Z", {"C", "D", "E"}},
        {"LeftHook1", "Z"},
        {"RightHook", "C", {"Z", "A"}},
        {"RightHook2", "C"},
        {"RightUppercut", "E", {"Q", "C"}},
        {"RightUppercut1", "E"},
        {"DodgeLeft", "S", {"Right", "Left", "D"}},
        {"DodgeRight", "Right", {"Left", "S"}},
        {"KnockDown", nullptr},
        {"Clinch", "G", {"W", "Space", "X"}},
        {"Clinching", nullptr},
        {"HpSt", "Space", {"Escape"}},
        {"StaSt", "K"},
        {"Rage", "Return"},
        {"Punch", "X", {"Space", "A", "G"}},
    };
    const auto drumUntilOver = [&](const std::string& step) {
        // The limit of 400 presses lets a lesson that never ends fail in the wait below instead of
        // looping for ever.
        for (int press = 0; press < 400 && CurrentStep() == step; ++press) {
            game->Key(press % 2 == 0 ? "F" : "J");
            game->Step(0.04);
        }
    };
    LaunchAsNewcomer([&] {
        EnterRing();
        for (const auto& [step, key, otherKeys] : lessons) {
            SCOPED_TRACE(step);
            WaitUntil(
                step, [&] { return CurrentStep() == step; }, 5);
            game->Step(readingSeconds);
            const std::string text = TextOf("tutorial_text");
            // The null test must come first, since a string view cannot be made from a null
            // pointer. Space, Return and K only continue, so those lessons name no key.
            const bool continues = !key || std::set<std::string_view>{"Space", "Return", "K"}.contains(key);
            if (continues) {
                EXPECT_EQ(TextOf("keyhint"), "");
            } else {
                // The rage lesson has put its card away, and names the key under the key.
                const char* hint = step == std::string("Punch") ? "ragekey_hint" : "keyhint";
                EXPECT_THAT(TextOf(hint), HasSubstr(key)) << "the lesson names the key";
            }
            for (const char* other : otherKeys) game->Key(other);
            // Leaves a wrong key time to take effect before the step and its text are compared
            // with what stood there before.
            game->Step(readingSeconds);
            ASSERT_EQ(CurrentStep(), step);
            ASSERT_EQ(TextOf("tutorial_text"), text);

            if (key) {
                game->Key(key);
            } else {
                drumUntilOver(step);
            }
            WaitUntil(
                "the end of " + std::string(step), [&] { return CurrentStep() != step; }, 6);
            EXPECT_EQ(Prefs::GetInt("T_" + std::string(step)), 1);
        }
        WaitForScene(KorvanBoxer);
    });
}

TEST_F(TutorialJourney, AKeyIsHeardByTheLessonUnderWayAloneThoughTheNextTakesItToo) {
    LaunchAsNewcomer([&] {
        EnterRing();
        while (CurrentStep() != "RightHook") Follow(CurrentStep());
        game->Step(readingSeconds);
        game->Key("C");
        // The text already belongs to the second step this soon after the key, while the first
        // blow is still being thrown.
        game->Step(0.2);
        EXPECT_EQ(TextOf("tutorial_text"), Res::Str::Tutorials::RIGHT_HOOK1);
        // The lesson's second step counts the first hook, and waits for the second.
        WaitUntil("the second hook", [] { return CurrentStep() == "RightHook2"; });
        // Had the second step also taken that one press, it would be over within these 2.4
        // seconds.
        game->Step(2 * readingSeconds);
        EXPECT_EQ(CurrentStep(), "RightHook2");
        EXPECT_EQ(TextOf("tutorial_text"), Res::Str::Tutorials::RIGHT_HOOK1);
    });
}

TEST_F(TutorialJourney, OnlyTheHooksNameTheirGestureAndTheRageLessonFramesItsGaugeAndBurnsAsABoutsRagePunch) {
    LaunchAsNewcomer([&] {
        EnterRing();
        // Follows whatever step is current until the wanted one comes, so the calls below must
        // name steps in the order of the chain.
        const auto reach = [&](const std::string& step) {
            while (CurrentStep() != step) Follow(CurrentStep());
            game->Step(readingSeconds);
        };
        reach("RightJab");
        EXPECT_FALSE(SpriteOf("inv_finger02").empty());
        EXPECT_EQ(TextOf("tap02"), "");
        reach("RightHook");
        EXPECT_EQ(TextOf("tap02"), "Slide");
        reach("RightUppercut");
        EXPECT_FALSE(SpriteOf("tap03").empty());
        EXPECT_EQ(TextOf("tap02"), "");

        reach("Rage");
        const Ref<SceneObject> frame = SceneObject::Find("tutorial_frame");
        EXPECT_EQ(frame->GetComponent<Panel>()->depth, 30000);
        EXPECT_TRUE(Sees("Your rage gauge"));
        // Both fingers wait on the rage key, out of sight until the next step.
        const Ref<SceneObject> finger = frame->Parent()->FindChild("hints/fingers/inv_finger02");
        // The finger is switched on itself, yet no sprite of it is seen, so the two checks
        // together tell hidden from absent.
        EXPECT_TRUE(finger->IsActiveSelf());
        EXPECT_EQ(finger->GetComponent<Anchor>()->relativeOffset, Vec2(0.09f, 0.82f));
        EXPECT_EQ(SpriteOf("inv_finger02"), "");
        Follow("Rage");
        game->Step(readingSeconds);
        EXPECT_FALSE(SpriteOf("inv_finger02").empty());

        Click("ragefire_tutor");
        game->Step(0.1);
        const BoxerTrailController& fists =
            *KorvanGameInfo::GetInstance().player1BoxerController->GetComponent<BoxerTrailController>();
        EXPECT_TRUE(fists.leftFire->emitting && fists.rightFire->emitting);
        WaitUntil(
            "the blow's burst", [] { return bool(SceneObject::Find("fx_rage_hit(Clone)")); }, 2);
        EXPECT_TRUE(fists.leftFire->emitting);
        // The fire has to outlast the burst but be out 1.2 seconds after it.
        game->Step(1.2);
        EXPECT_FALSE(fists.leftFire->emitting || fists.rightFire->emitting) << "The fire goes out once he is down.";
    });
}

TEST_F(TutorialJourney, TheLessonsOutsideTheChainLeadIntoARealBout) {
    LaunchAsNewcomer([&] {
        using namespace Tutorials;
        EnterRing();
        KorvanTutorialManager& manager = KorvanTutorialManager::GetInstance();
        // The chain's own step has to go before another chain starts, or two lessons would be
        // under way at once.
        manager.currentTutorial->Owner().Destroy();
        manager.StartTutorials<LeftJab, LeftUppercut, Block, FinalWords>();

        game->Tap({0.2f, 0.7f});
        WaitUntil(
            "the uppercut", [] { return CurrentStep() == "LeftUppercut"; }, 2);
        game->Swipe({0.2f, 0.8f}, {0.2f, 0.4f});
        WaitUntil(
            "the block", [] { return CurrentStep() == "Block"; }, 2);
        // One finger alone does not make a block: the first is held down while a second comes and
        // goes.
        game->Down({0.2f, 0.7f});
        EXPECT_EQ(CurrentStep(), "Block");
        for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
            // The second finger is fed straight to the input, under its own number, because the
            // driver's touch is busy holding the first.
            Input::Feed(FingerEvent{.phase = phase, .finger = 1, .position = {700, 100}});
        }
        game->Up();
        Follow("FinalWords");
        // After the last words no further lesson follows, and the same scene goes over into play.
        WaitUntil("the bell", [] { return KorvanGameInfo::GetInstance().gameState == GameState::Playing; });
    });
}

} // namespace
} // namespace Zembra::Korvan
