/*
 * Plays the three gym exercises from the countdown to the result and checks the judgement of each
 * tap, the gain that is stored and the speed of time on the way out. The bags are played by a
 * gymnast who answers falling markers; the squat is played by taps or keys at a fixed pace.
 * Scripts usually wait until the clock shows 00:30 before they act, and read the outcome from
 * texts, sprites, sound counts and the stored player. Pausing, leaving and the instructions come
 * after that, and there the clock and the time scale must agree.
 */
#include "Journey.h"
#include "game/Achievements/KorvanAchievement.h"
#include "game/Data/KorvanSceneParam.h"
#include "game/Data/KorvanSqlite.h"
#include "host/animation/ClipPlayer.h"
#include "host/prefs/Prefs.h"
#include "host/time/Time.h"
#include "host/ui/Sprite.h"
#include "players/Gymnast.h"

namespace Zembra::Korvan {
namespace {

/// The three exercises, played by what the screen shows.
class GymJourney : public Journey {
protected:
    /// From the circle, in units; the first marker falls 200 of them in a second, and later ones 280.
    static constexpr float onTheCircle = 0, aLittleEarly = 50, farTooEarly = 220;
    // Gives the second argument of Answer a name at the call: false asks for the wrong hand.
    static constexpr bool withWrongHand = false;

    static LaunchOptions Exercise(ExerciseType type) {
        return {.scene = "KorvanGym",
                .prepare = [=] { KorvanSceneParam::Get<KorvanGymSceneParam>("KorvanGym")->exerciseType = type; }};
    }

    static std::shared_ptr<Player> Stored() { return KorvanSqlite::GetInstance().GetPlayer(); }
    // The button of the result panel marks the end, so the loops that tap stop as soon as the
    // panel can be used.
    static bool IsOver() { return CanPress("gym_btn"); }
    static float Bar() { return SceneObject::Find("upgrade/bar/fill")->GetComponent<Sprite>()->fillAmount; }

    void WaitForStart() {
        WaitUntil(
            "the clock runs", [] { return TextOf("time") == "00:30"; }, 5);
    }

    /// Taps every so many frames.
    void Squat(int framesApart, float seconds) {
        // Counts in frames at 60 a second: 10 apart for 26 seconds allows 156 taps. The tap itself
        // takes two frames, hence the inner loop starts at 2 and adds the other eight.
        for (int tap = 0; tap < seconds * 60 / framesApart && !IsOver(); ++tap) {
            game->Tap({0.2f, 0.3f});
            for (int frame = 2; frame < framesApart; ++frame) game->RunFrame();
        }
    }

    /// Presses a key every so many frames, with either hand in turn.
    void SquatByKeys(int framesApart, float seconds) {
        for (int press = 0; press < seconds * 60 / framesApart && !IsOver(); ++press) {
            game->Key(press % 2 == 0 ? "F" : "J");
            for (int frame = 2; frame < framesApart; ++frame) game->RunFrame();
        }
    }

    Gymnast gymnast{*this};
};

TEST_F(GymJourney, TheHeavyBagPlayedWellRaisesPowerAndStaminaAndKeepsTheRest) {
    LaunchOptions options = Exercise(ExerciseType::Sandbag);
    Launch(options, [&] {
        // Kept in the preferences, because the second launch reads it back to show that the gain
        // outlives the game's closing.
        Prefs::SetFloat("untrained", Stored()->Power);
        const float stamina = Stored()->Stamina;
        // The steps of 1.1 seconds land in one digit each, and the empty name at the end means
        // that no digit is shown any more.
        for (const char* digit : {"03_03", "03_02", "03_01", ""}) {
            game->Step(1.1);
            EXPECT_EQ(SpriteOf("time_num"), digit);
        }
        int markers = 0;
        float widestSwing = 0;
        while (gymnast.Answer(onTheCircle)) {
            game->Step(0.3);
            if (++markers == 9) Shot("heavy_bag");
            // The distance between the bag's own up and the true one is zero when it hangs
            // straight, and for small swings nearly the angle in radians. The 0.03 asked for below
            // is thus under two degrees.
            widestSwing = std::max(widestSwing, glm::length(SceneObject::Find("sandbag_01")->Up() - Axis::up));
        }
        EXPECT_THAT(markers, testing::AllOf(testing::Ge(19), testing::Le(24)));
        EXPECT_EQ(TimesHeard("fx_perfect"), markers);
        EXPECT_GE(TimesHeard("fx_sandbag"), markers - 1);
        EXPECT_GT(widestSwing, 0.03f);

        game->Step(2);
        Shot("result");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(CanPress("pause01"));
        EXPECT_EQ(TextOf("result"), "Power +2   Stamina +2");
        EXPECT_EQ(Stored()->Stamina, stamina + 2);
        // Each perfect marker is worth 2 points, and the raise of 2 has used up two bars of 18.
        // With 22 markers, 44 - 36 = 8 points stay, and the next visit starts with the bar at
        // 8/18. The 19 to 24 markers allowed above leave 2 to 12, so the bar is never empty or
        // full.
        EXPECT_EQ(Prefs::GetFloat("SandbagupgradeCurrent"), 2 * markers - 36);

        Click("gym_btn");
        game->Step(0.5);
        Shot("refill_note");
        Click("btn_notificationguide");
        WaitForScene("KorvanBoxer");
        EXPECT_EQ(Time::Scale(), 1);
    });
    Launch(options, [&] {
        game->Step(0.1);
        EXPECT_EQ(Stored()->Power, Prefs::GetFloat("untrained") + 2);
        EXPECT_GT(Bar(), 0);
        EXPECT_FLOAT_EQ(Bar(), Prefs::GetFloat("SandbagupgradeCurrent") / 18);
    });
}

TEST_F(GymJourney, TheReflexBagPlayedWellRaisesSpeedAndAQuickExitDoesNotFreezeTheGame) {
    Launch(Exercise(ExerciseType::ReflexBag), [&] {
        const float speed = Stored()->Speed;
        WaitForStart();
        int markers = 0;
        while (gymnast.Answer(onTheCircle)) {
            game->Step(0.2);
            EXPECT_TRUE(SceneObject::Find("speedball_01")->GetComponent<ClipPlayer>()->IsPlaying());
            if (++markers == 12) Shot("reflex_bag");
        }
        EXPECT_EQ(TimesHeard("fx_perfect"), markers);
        EXPECT_EQ(Stored()->Speed, speed + 2);

        // After this many trainings in a day no reminder note comes up, so the button leads
        // straight out.
        KorvanAchievement::GetInstance().dailyTraining = 3;
        // The result can be read by now, but the exit comes sooner than the two seconds after
        // which the heavy bag's test finds time stopped. A stop that is still to come must not
        // follow the player into the next scene.
        game->Step(1.45);
        EXPECT_EQ(TextOf("result"), "Speed +2");
        game->Click("gym_btn");
        WaitForScene("KorvanBoxer");
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(GymJourney, ABagJudgesEachPunchByItsHandAndItsTime) {
    for (const ExerciseType bag : {ExerciseType::Sandbag, ExerciseType::ReflexBag}) {
        Launch(Exercise(bag), [&] {
            // A tap during the countdown must not be judged at all.
            game->Tap({0.3f, 0.6f});
            WaitForStart();
            EXPECT_EQ(TimesHeard("fx_miss") + TimesHeard("fx_not good"), 0);

            gymnast.Answer(farTooEarly);
            EXPECT_EQ(SpriteOf("notgood"), "notgood");
            gymnast.Forget();
            gymnast.Answer(aLittleEarly);
            EXPECT_EQ(SpriteOf("good"), "good");
            // One press for each hand, so whichever hand the marker wanted, a second judgement
            // would show.
            game->Key("A");
            game->Key("D");
            EXPECT_EQ(TimesHeard("fx_miss"), 0) << "a marker that has been hit takes no more punches";

            // The condition does all the work: he answers with the wrong hand until the first miss
            // is heard, or until there is nothing left to answer.
            while (TimesHeard("fx_miss") == 0 && gymnast.Answer(onTheCircle, withWrongHand)) {
            }
            EXPECT_EQ(SpriteOf("miss"), "miss");
            WaitUntil("time is up", IsOver);
            // Nobody punches after that miss, so the markers of the remaining time fall past
            // unanswered and must leave the count at one.
            EXPECT_EQ(TimesHeard("fx_miss"), 1) << "markers that pass give no result";
            EXPECT_THAT(TextOf("result"), testing::EndsWith(" +0"));
            EXPECT_GT(Bar(), 0);
        });
    }
}

TEST_F(GymJourney, TheSquatPaysForFastTapsOnly) {
    Launch(Exercise(ExerciseType::Squat), [&] {
        WaitForStart();
        // Three taps a second are too slow: all 16 judgements are bad and nothing is gained. The
        // 31 seconds outlast the clock, and the loop stops by itself at the result.
        Squat(20, 31);
        EXPECT_EQ(TimesHeard("fx_not good"), 16);
        EXPECT_EQ(TextOf("result"), "Resistance +0   Health +0");
    });
    Launch(Exercise(ExerciseType::Squat), [&] {
        // Has to keep the values from before the exercise, as the gains below are measured against
        // it.
        const std::shared_ptr<Player> before = Stored();
        WaitForStart();
        // The squat is split in two just to take a picture midway; the pace of six taps a second
        // stays the same.
        Squat(10, 5.3f);
        Shot("squat");
        Squat(10, 26);
        EXPECT_EQ(TimesHeard("fx_perfect") + TimesHeard("fx_good"), 16);
        EXPECT_GE(TimesHeard("fx_perfect"), 8);
        EXPECT_EQ(Stored()->Resistance, before->Resistance + 1);
        EXPECT_EQ(Stored()->Health, before->Health + 1);
    });
}

TEST_F(GymJourney, KeyPressesAreTapsInTheSquat) {
    Launch(Exercise(ExerciseType::Squat), [&] {
        const std::shared_ptr<Player> before = Stored();
        WaitForStart();
        SquatByKeys(10, 31.3f);
        EXPECT_EQ(TimesHeard("fx_perfect") + TimesHeard("fx_good"), 16);
        EXPECT_EQ(Stored()->Resistance, before->Resistance + 1);
    });
}

TEST_F(GymJourney, APauseHoldsEveryExerciseAndLeavingEarlyStoresNothing) {
    for (const ExerciseType type : {ExerciseType::Sandbag, ExerciseType::Squat, ExerciseType::ReflexBag}) {
        Launch(Exercise(type), [&] {
            const bool isSquat = type == ExerciseType::Squat;
            game->Step(1);
            Shot("countdown_" + EnumName(type));
            WaitForStart();
            // Both branches of the conditional must have the same type, so the answer's result is
            // cast away to match Squat, which returns nothing.
            isSquat ? Squat(8, 2.2f) : void(gymnast.Answer(onTheCircle));
            game->Step(1);
            const std::string clock = TextOf("time");

            Click("pause01");
            // Longer than the whole exercise of 30 seconds, so a clock that ran on behind the
            // panel would have finished it.
            game->Step(40);
            // A punch with either hand during the pause; no miss or bad mark may be heard for it
            // after the game goes on.
            game->Key("A");
            game->Key("D");
            Shot("gym_pause");
            EXPECT_FALSE(CanPress("btn02"));
            Click("btn01");
            EXPECT_EQ(TextOf("time"), clock);
            EXPECT_EQ(TimesHeard("fx_miss") + TimesHeard("fx_not good"), 0);
            EXPECT_EQ(Sees("Tap fast!"), isSquat);
            EXPECT_EQ(Sees("Left"), !isSquat);
            // Both names are empty when neither sprite is shown, so one comparison rules out a
            // leftover of either.
            EXPECT_EQ(SpriteOf("timeup") + SpriteOf("perfect"), "");
            EXPECT_GT(Bar(), 0);

            Click("pause01");
            Click("btn03");
            WaitForScene("KorvanMainMenu");
            EXPECT_EQ(Time::Scale(), 1);
            // The bar had begun to fill before the exit, yet none of the three exercises may have
            // points stored.
            for (const char* key : {"SandbagupgradeCurrent", "SquatupgradeCurrent", "ReflexbagupgradeCurrent"}) {
                EXPECT_EQ(Prefs::GetFloat(key), 0);
            }
        });
    }
}

TEST_F(GymJourney, TheBackKeyPausesAnExerciseContinuesItAndLeadsBackToTheGym) {
    for (const ExerciseType type : {ExerciseType::Sandbag, ExerciseType::Squat, ExerciseType::ReflexBag}) {
        SCOPED_TRACE(EnumName(type));
        Launch(Exercise(type), [&] {
            WaitForStart();
            game->Key("Escape");
            // Read after the pause has begun, so three seconds later the same text must still
            // stand, and after the second press it must have moved on.
            const std::string clock = TextOf("time");
            game->Step(3);
            EXPECT_TRUE(CanPress("btn01"));
            EXPECT_EQ(TextOf("time"), clock);

            game->Key("Escape");
            game->Step(3);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_TRUE(CanPress("pause01"));
            EXPECT_NE(TextOf("time"), clock);

            WaitUntil("the end of the exercise", IsOver, 35);
            // The same key now leaves the result, and pressed once more it closes the note and
            // goes back to the gym.
            game->Key("Escape");
            game->Step(settlingSeconds);
            EXPECT_TRUE(CanPress("close_notificationguide")); // The first trainings of a day tell of the reminder.
            game->Key("Escape");
            WaitForScene("KorvanBoxer");
        });
    }
}

TEST_F(GymJourney, AFirstVisitIsInstructedAndThePauseOffersTheInstructionAgain) {
    const std::array<std::string, 3> visits[] = {{"training01", "T_gymSandbag", "Heavy Bag Training"},
                                                 {"training02", "T_gymDeepSquat", "Deep Squat Training"},
                                                 {"training03", "T_gymReflexBag", "Reflex Bag Training"}};
    const auto atTheGymPanel = [] {
        KorvanSceneParam::Get<KorvanBoxerSceneParam>("KorvanBoxer")->sceneType = SceneType::Gym;
    };
    for (const std::array<std::string, 3>& visit : visits) {
        Launch({.scene = "KorvanBoxer", .prepare = atTheGymPanel}, [&] {
            const auto& [button, doneFlag, title] = visit;
            // Cleared inside the launch and before the button is pressed, so that the gym takes
            // this for a first visit.
            Prefs::SetInt(doneFlag, 0);
            Click(button);
            WaitForScene("KorvanGym");
            // Six seconds would see the countdown through, but the clock must still stand at zero
            // while the instruction is open.
            game->Step(6);
            Shot(doneFlag);
            EXPECT_TRUE(Sees(title));
            EXPECT_EQ(TextOf("time"), "00:00");
            game->Tap({0.5f, 0.5f});
            WaitForStart();

            Click("pause01");
            // Remembered so that closing the instruction can be compared with it: time must stay
            // as the pause left it, not start again behind the panel.
            const float paused = Time::Scale();
            Click("btngymTu");
            game->Step(0.5);
            Shot(doneFlag + "_again");
            EXPECT_TRUE(Sees(title));
            EXPECT_FALSE(CanPress("btn01"));
            game->Tap({0.7f, 0.67f});
            game->Step(0.5);
            EXPECT_FALSE(Sees(title));
            EXPECT_EQ(Time::Scale(), paused);
            Click("btn01");
            game->Step(2);
            // Two played seconds from 00:30. The time spent in the pause and the instruction has
            // cost nothing.
            EXPECT_EQ(TextOf("time"), "00:28");
        });
    }
}

TEST_F(GymJourney, ThePauseStaysBehindWhenTheInstructionAndTheWayOutArePressedAtOnce) {
    Launch(Exercise(ExerciseType::Sandbag), [&] {
        WaitForStart();
        Press("pause01");
        // The buttons are looked up once, before a finger goes down, so both points come from the
        // same layout.
        const std::vector<InterfaceView::Target> buttons = Interface::Look().buttons;
        // Two fingers go down in one frame and up in the next, so both buttons are released within
        // the same frame. The instruction comes first and the way out second; the main menu must
        // still open with time at normal speed.
        for (const auto phase : {FingerEvent::Phase::Down, FingerEvent::Phase::Up}) {
            Input::Feed({phase, 0, Topmost(buttons, "btngymTu")->point});
            Input::Feed({phase, 1, Topmost(buttons, "btn03")->point});
            game->RunFrame();
        }
        WaitForScene("KorvanMainMenu");
        EXPECT_EQ(Time::Scale(), 1);
    });
}

} // namespace
} // namespace Zembra::Korvan
