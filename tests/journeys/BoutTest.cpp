/*
 * Plays whole bouts through knock-downs, rests, pauses, replays and exits, and checks the result,
 * the coins and the events that were posted. Most tests bring the bout to a critical moment,
 * interrupt it there and then look for anything that happens twice, too early or in the wrong
 * bout. Event counts run through a whole launch, across replays and reloaded scenes, so later
 * checks compare with the total so far. The last suite lets seeded pairs of boxers fight until the
 * result board appears.
 */
#include "framework/Times/Timer.h"
#include "game/Data/KorvanSqlite.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameTimer.h"
#include "game/Game/Referee.h"
#include "game/Game/RoundManager.h"
#include "game/Game/SoundManager.h"
#include "game/Utils/R.h"
#include "host/core/Random.h"
#include "host/render/Camera.h"
#include "host/scene/SceneLoader.h"
#include "journeys/BoutJourney.h"

namespace Zembra::Korvan {
namespace {

using Result = RoundStats::RoundResult;

// What the player gets for a knock-out win. A knock-out loss pays a tenth, here 25.
constexpr int prize = 250;

/// An opponent who falls at the second or third blow, and stays down.
void GlassJaw(KorvanPlayingSceneParam& bout) {
    bout.player2Info->boxer->Health = 14;
    bout.player2Info->boxer->AwardCoins = prize;
}

int Coins() {
    return KorvanSqlite::GetInstance().GetCoins();
}

// Seconds on the fight's own clock, which stands still during a knock-down, unlike Time::Now().
float Fought() {
    return Timer::GetInstance(GameTimer::timerName).totalTime;
}

bool IsInFrame(const BoxerController& boxer) {
    const Vec3 head = Camera::Main()->WorldToScreen(boxer.head->Position());
    // A point behind the camera can still project into the screen's rectangle, so the depth has to
    // be positive too.
    return head.z > 0 && Camera::Main()->ScreenRect().Contains(head);
}

class BoutFlow : public BoutJourney {
protected:
    void WaitForBoard() {
        WaitUntil(
            "the result board", [] { return CanPress("btn100"); }, 40);
        game->Step(1);
    }
    void KnockOpponentDown() {
        WaitForState(GameState::Playing);
        // Holds from the first knock-down of the launch onwards, so a test that needs a second one
        // has to wait for a count of two.
        PunchUntil("a knock-down", [this] { return TimesPosted(GameEvent::KnockDown) > 0; });
    }
    /// Saves a screenshot after each of these waits.
    void Film(const std::string& name, std::initializer_list<double> waits) {
        int number = 0;
        for (const double seconds : waits) {
            game->Step(seconds);
            Shot(name + std::to_string(++number));
        }
    }
};

TEST_F(BoutFlow, AKnockOutWinPaysThePrizeOnce) {
    Fight({.arrange = GlassJaw}, [&] {
        const int before = Coins();
        // These waits add up to 7.55 seconds, all of them before the first bell.
        Film("entrance", {0.3, 0.45, 0.4, 1.3, 1.5, 3.6});
        const Ref<AudioSource> crowd = SoundManager::GetInstance().GetAudioSource(R::Sound::fx_spectators);
        EXPECT_TRUE(crowd->IsPlaying());
        EXPECT_EQ(crowd->clip->path, "Sounds/fx_spectators_harbour") << "the quay's own crowd";
        KnockOpponentDown();
        Film("knockdown", {0.3, 1.2, 5});
        EXPECT_GT(TimesHeard("fx_punch_hit"), 0);
        EXPECT_EQ(TimesHeard(R::Sound::fx_cheer), 1) << "the hall gasps as he goes down";

        WaitUntil("the count to end", [] { return GameManager::GetInstance()->IsOver(); });
        // The bout is already decided: a late pause must not stop time, and a second failed
        // recovery must not end the bout or pay again.
        GameEvent::Post(GameEvent::GamePause);
        GameEvent::Post(GameEvent::RecoverFailed, 2);
        EXPECT_EQ(Time::Scale(), 1);
        Film("win", {0.7, 2.3, 2});
        WaitForBoard();
        Shot("win_board");
        // Eight more seconds give a repeated payment the time to show up in the balance.
        game->Step(8);
        EXPECT_EQ(RoundManager::GetInstance().finalResult, Result::PLAYER1_KO);
        EXPECT_EQ(TimesPosted(GameEvent::GameOver), 1);
        EXPECT_EQ(TextOf("txtpz2"), std::to_string(prize));
        EXPECT_EQ(Coins(), before + prize);
    });
}

TEST_F(BoutFlow, AKnockOutLossPaysATenth) {
    const auto outmatched = [](KorvanPlayingSceneParam& bout) {
        // The player never punches here. With little health against an attacking opponent, he goes
        // down by himself.
        bout.player1Info->boxer->Health = 20;
        bout.player2Info->boxer->ATK_AI = 1;
        bout.player2Info->boxer->AwardCoins = prize;
    };
    Fight({.arrange = outmatched}, [&] {
        const int before = Coins();
        WaitUntil(
            "a knock-down", [this] { return TimesPosted(GameEvent::KnockDown) > 0; }, 60);
        EXPECT_TRUE(IsInFrame(Player1()) && IsInFrame(Player2()));
        Film("fall", {0.3, 1.2});
        EXPECT_TRUE(IsInFrame(Player1()) && IsInFrame(Player2()));
        Film("count", {5});
        EXPECT_TRUE(IsInFrame(Player1()));
        WaitUntil("the count to end", [] { return GameManager::GetInstance()->IsOver(); });
        Film("loss", {0.7, 2.3, 2});
        WaitForBoard();
        Shot("loss_board");
        EXPECT_EQ(RoundManager::GetInstance().finalResult, Result::PLAYER2_KO);
        EXPECT_EQ(Coins(), before + prize / 10);
    });
}

TEST_F(BoutFlow, ThreeRoundsWithRestsEndInALossWhateverTheCardsSay) {
    Fight({.rounds = 3, .roundSeconds = 6}, [&] {
        const int before = Coins();
        RoundManager& rounds = RoundManager::GetInstance();
        WaitForState(GameState::Playing);
        PunchUntil("the first rest", [] { return State() == GameState::Rest; });
        const double firstBell = Time::Now();
        // One cheer belongs to each knock-down and one to the bell. The number of knock-downs may
        // vary, so it is not fixed here.
        EXPECT_EQ(TimesHeard(R::Sound::fx_cheer), TimesPosted(GameEvent::KnockDown) + 1) << "and cheers the bell";
        // With recovery off, only the rest itself can add to the 40 set below.
        Player1().boxerInfo->canRecover = false;
        Player1().boxerInfo->SetCurrentHealth(40);
        // The shots take 8.3 seconds, well within the 16 that the test expects between the bell
        // and the next fight.
        Film("rest", {0.2, 1.5, 2, 0.6, 2, 2});
        WaitForState(GameState::Playing);
        EXPECT_NEAR(Time::Now() - firstBell, 9 + 3 + 4, 0.2);
        // The rest gives back 27 points, so 40 becomes 67.
        EXPECT_NEAR(Player1().boxerInfo->currentHealth, 40 + 100 * 0.3 * 0.9, 0.01);

        // A tap ends a rest, but not in its first four seconds, and the round is not started a second time.
        WaitForState(GameState::Rest);
        game->Step(3);
        game->Tap({0.5f, 0.5f});
        // Rounds count from zero, so 1 is still the second round: the tap after 3 seconds was
        // ignored. The next one comes after 4.5 seconds and moves on to the third.
        EXPECT_EQ(rounds.currentRound, 1);
        game->Step(1.5);
        game->Tap({0.5f, 0.5f});
        EXPECT_EQ(rounds.currentRound, 2);
        Film("round3_", {0.2, 4});
        WaitForState(GameState::Playing);
        PunchUntil("the last bell", [] { return GameManager::GetInstance()->IsOver(); });
        game->Step(0.1);
        EXPECT_EQ(TextOf("time"), "00:00");
        EXPECT_EQ(TimesPosted(GameEvent::RoundStart), 3);
        Film("decision", {0.7, 2.3, 2});
        WaitForBoard();
        Shot("decision_board");

        const Referee& judge = *rounds.Referees().at(0);
        // The player punched in the first and third rounds only. The second went by without a blow
        // and gives both boxers 10, so the card reads 30 to 22.
        EXPECT_EQ(judge.GetTotal(0), 10 + 10 + 10);
        EXPECT_EQ(judge.GetTotal(1), 6 + 10 + 6);
        // In spite of that lead the bout counts as a draw, the board names the opponent and no
        // coins are paid.
        EXPECT_EQ(rounds.finalResult, Result::DRAW);
        EXPECT_EQ(TextOf("txtname"), "Opponent");
        EXPECT_EQ(Coins(), before);
    });
}

TEST_F(BoutFlow, ContinuingWithinAKnockDownLeavesTheClockAndTheFallenBoxerStopped) {
    Fight({.arrange = GlassJaw}, [&] {
        KnockOpponentDown();
        Click("pause01");
        // Read while paused, and compared again when the count starts: neither continuing nor the
        // wait for the count may move the fight clock.
        const float fought = Fought();
        // Too far for a fight: nobody may close in, least of all on his back.
        Player1().Owner().SetPosition({-2, 1.05f, 0});
        const Vec3 fallen = Player2().Owner().Position();
        Click("btn01");
        game->Step(0.3);
        EXPECT_FALSE(Player2().IsEnable());
        EXPECT_EQ(Player2().Owner().Position(), fallen);
        WaitUntil("the count", [this] { return TimesPosted(GameEvent::RecoverStart) == 1; });
        EXPECT_EQ(Fought(), fought);
    });
}

TEST_F(BoutFlow, APauseInTheVeryFrameOfTheBellOrOfAKnockDownHoldsIt) {
    // Goes to just before the awaited moment, then pauses and continues frame by frame, so that
    // one of the pauses falls into the very frame in which it comes.
    const auto pauseAround = [this](const std::function<bool()>& isNear, const std::function<bool()>& hasCome) {
        WaitUntil("the last moment", isNear);
        // The back key pauses inside a frame, so each turn lets exactly one frame of game time pass.
        for (int turn = 0; turn < 20; ++turn) {
            game->Key("Escape");
            // The key no longer pauses, so the moment has already come.
            if (State() != GameState::Pause) break;
            ASSERT_TRUE(CanPress("btn01"));
            // Continues through the event instead of the button, which is why the time scale is
            // set by hand on the next line.
            GameEvent::Post(GameEvent::GameContinue);
            Time::SetScale(1);
        }
        // A pause may delay the bell or the count but must not swallow it: it has to follow within
        // a second.
        WaitUntil("what was held", hasCome, 1);
    };
    Fight({.rounds = 2, .roundSeconds = 3}, [&] {
        // Starts a tenth of a second before the end of the 3-second round.
        pauseAround([] { return Fought() > 2.9f; }, [] { return State() == GameState::Rest; });
        WaitForState(GameState::Playing);
        Player2().boxerInfo->SetCurrentHealth(0);
        const double fell = Time::Now();
        pauseAround([&] { return Time::Now() > fell + 0.9; }, [] { return State() == GameState::Recover; });
    });
}

TEST_F(BoutFlow, AReplayFromAKnockDownForgetsTheAttempt) {
    Fight({.arrange = GlassJaw}, [&] {
        KnockOpponentDown();
        Click("pause01");
        Click("btn02");
        WaitForState(GameState::Playing);
        game->Step(2);
        // The knock-down had a recovery attempt on its way, which must not turn up in the new
        // bout.
        EXPECT_EQ(TimesPosted(GameEvent::RecoverPrepare), 0);
        EXPECT_EQ(RoundManager::GetInstance().currentRound, 0);
        EXPECT_EQ(RoundManager::GetInstance().FinalStats()->playerStats[0].thrown, 0);
        EXPECT_EQ(Player2().boxerInfo->HealthPercent(), 1);
        // Two seconds into the fight the clock shows 2, so it started again from zero.
        EXPECT_NEAR(Fought(), 2, 0.1);
        // The replay stays in the same launch, so the first knock-down still counts and the new
        // one is the second.
        PunchUntil("another knock-down", [this] { return TimesPosted(GameEvent::KnockDown) == 2; });
    });
}

TEST_F(BoutFlow, AReplayWhileAClinchBreaksUpLetsNobodyFightBeforeTheBell) {
    Fight({}, [&] {
        WaitForState(GameState::Playing);
        GameEvent::Post(GameEvent::PlayerClinch);
        WaitUntil("the clinch to be lost", [this] { return TimesPosted(GameEvent::ClinchFailed) == 1; });
        Click("pause01");
        Click("btn02");
        // Five seconds is still within the walk-in. If the end of the broken clinch carried over,
        // it would enable the boxers here, before the bell.
        game->Step(5);
        EXPECT_FALSE(Player1().IsEnable() || Player2().IsEnable());
        WaitForState(GameState::Playing, 3);
    });
}

TEST_F(BoutFlow, LeavingAtAnyMomentLeavesNothingForTheNextBout) {
    const Bout bout{.rounds = 2, .roundSeconds = 5, .arrange = [](KorvanPlayingSceneParam& param) {
                        GlassJaw(param);
                        param.player1Info->boxer->Skill1 = "Skill_5";
                        param.player1Info->boxer->Skill2 = "Skill_4";
                        param.scene = nullptr;
                    }};
    const auto inFight = [this](const std::function<void()>& then) {
        // Takes the action by value, because the moment runs only after the argument it was built
        // from is gone.
        return [this, then] {
            WaitForState(GameState::Playing);
            then();
        };
    };
    const auto afterFall = [&](double seconds) {
        return inFight([this, seconds] {
            // No health left means a fall, and the seconds then choose how far the knock-down has
            // got when the scene is left.
            Player2().boxerInfo->SetCurrentHealth(0);
            game->Step(seconds);
        });
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"show time", [] {}},
        {"walk-in", [this] { game->Step(2); }},
        {"before the bell", [this] { game->Step(6); }},
        {"pause", inFight([this] { Click("pause01"); })},
        {"clinch", inFight([] { GameEvent::Post(GameEvent::PlayerClinch); })},
        {"rage punch", inFight([this] {
             Player1().boxerInfo->SetAnger(1);
             Click("ragefire01");
         })},
        {"rest", [this] { WaitForState(GameState::Rest); }},
        {"fall", afterFall(0.5)},
        {"fade", afterFall(3.5)},
        {"count", afterFall(13)},
        {"winner", afterFall(17)},
    };
    Fight(bout, [&] {
        const int before = Coins();
        for (const auto& [moment, reach] : moments) {
            SCOPED_TRACE(moment);
            reach();
            // Keeps the old boxer's data alive after his scene has gone, so that its coefficient
            // can still be checked.
            const std::shared_ptr<BoxerInfo> player = Player1().boxerInfo;
            // The parameter is stored for the next opening of the scene, so it is arranged anew
            // before each load.
            Arrange(bout);
            SceneLoader::LoadNow(R::Scene::KorvanPlaying);
            EXPECT_EQ(player->resistanceCoef, 1);
            EXPECT_FALSE(SoundManager::GetInstance().IsPlaying(R::Sound::fx_spectators));

            // All moments share one launch, so only the increase counts: one bell, not a second
            // from the bout that was left.
            const int roundsStarted = TimesPosted(GameEvent::RoundStart);
            // The bell falls between 7.5 and 9 seconds. A timer left over from the old bout would
            // start the fight too early.
            game->Step(7.5);
            EXPECT_EQ(State(), GameState::ShowTime);
            game->Step(1.5);
            EXPECT_EQ(State(), GameState::Playing);
            EXPECT_EQ(TimesPosted(GameEvent::RoundStart), roundsStarted + 1);
            EXPECT_THAT(Faults::All(), testing::IsEmpty());
            // Opens a fresh scene, so that the next moment is reached from its beginning.
            Arrange(bout);
            SceneLoader::LoadNow(R::Scene::KorvanPlaying);
            game->RunFrame();
        }
        // No bout was finished, so even leaving 17 seconds after the fall must not pay the prize.
        EXPECT_EQ(Coins(), before);
    });
}

/// The parameter is the first of its seeds.
class ComputerBouts : public BoutJourney, public testing::WithParamInterface<int> {
public:
    static constexpr int seedsInAll = 200, seedsEach = 25;
};

TEST_P(ComputerBouts, AllReachTheBoard) {
    // Frail boxers, so that short rounds hold knock-downs, clinches and rage punches.
    const auto anyTwo = [](KorvanPlayingSceneParam& bout) {
        const Rows<Boxer> boxers = KorvanSqlite::GetInstance().GetBoxers();
        for (auto* info : {&bout.player1Info, &bout.player2Info}) {
            // A copy for each boxer, so that scaling the health changes neither the rows that were
            // read nor the other boxer, should both draws pick the same one.
            const auto row = std::make_shared<Boxer>(*boxers[Random::Range(0, static_cast<int>(boxers.size()))]);
            row->Health *= Random::Range(0.1f, 0.5f);
            *info = std::make_shared<BoxerInfo>(row);
        }
        bout.playingView = PlayingView::None;
        bout.scene = nullptr;
    };
    Fight({}, [&] {
        for (int seed = GetParam(); seed < GetParam() + seedsEach; ++seed) {
            // Comes before Arrange, which draws the boxers and their health, so that a seed always
            // gives the same pair.
            Random::Seed(seed);
            Arrange({.rounds = seed % 4 == 0 ? 2 : 1, .roundSeconds = 10, .arrange = anyTwo});
            SceneLoader::LoadNow(R::Scene::KorvanPlaying);
            WaitUntil(
                "the board of seed " + std::to_string(seed), [] { return bool(SceneObject::Find("btn100")); }, 200);
            // The count runs on through the batch: in the one that starts at 25, seed 27 has to
            // bring the third end of a bout.
            ASSERT_EQ(TimesPosted(GameEvent::GameOver), seed - GetParam() + 1);
        }
        EXPECT_GT(TimesPosted(GameEvent::KnockDown), 0);
    });
}

// The end is exclusive, so the batches start at 0, 25 and so on up to 175: eight tests of 25
// seeds.
INSTANTIATE_TEST_SUITE_P(Seeds, ComputerBouts, testing::Range(0, ComputerBouts::seedsInAll, ComputerBouts::seedsEach));

} // namespace
} // namespace Zembra::Korvan
