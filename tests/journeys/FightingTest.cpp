/*
 * Plays bouts through touches and checks what the boxers, the sounds and the speed of time make of
 * them. Each test runs its script inside a round that is already under way, and brings the two
 * back to fighting distance where a blow has to land. The opponent's punches are ordered directly,
 * so their moment is known and their cost can be compared between an open stance, a guard and a
 * dodge. Sounds and events are counted over the whole bout, so the checks compare with an earlier
 * count or expect a running total.
 */
#include "game/Boxer/BoxerClinch.h"
#include "host/time/Time.h"
#include "journeys/BoutJourney.h"

#include <gmock/gmock.h>

namespace Zembra::Korvan {
namespace {

using namespace ::testing;
using namespace BoxerUtils;
using enum Strategy;

/// The player's hands: every action here comes from a touch, and every hit from a contact.
class Fighting : public BoutJourney {
protected:
    void InRound(const std::function<void()>& play) {
        // A round of three minutes, so that the bell does not cut a script short.
        Fight({.roundSeconds = 180}, [&] {
            WaitForState(GameState::Playing);
            game->Step(1);
            play();
        });
    }

    static BoxerInfo& Own() { return *Player1().boxerInfo; }
    static BoxerInfo& Other() { return *Player2().boxerInfo; }
    static float Gap() { return glm::distance(Player1().Owner().Position(), Player2().Owner().Position()); }

    /// Waits until both stand ready at fighting distance.
    void Settle() {
        game->Step(2);
        // The gap has to lie between 1.18 and 1.22. The two seconds before let the last move play
        // out, as the gap could be right for a moment in passing.
        WaitUntil("fighting distance", [] { return std::abs(Gap() - 1.2f) < 0.02f; });
    }

    /// The health that the player loses to one punch, while he does `meanwhile`.
    float CostOf(
        Strategy punch, const std::function<void()>& meanwhile = [] {}) {
        const float before = Own().currentHealth;
        // Health that came back during the wait would hide part of the loss, so recovery is
        // switched off, and it stays off afterwards.
        Own().canRecover = false;
        Player2().DoStrategy(punch);
        // Runs as soon as the punch has started, so any time it steps counts from the start of the
        // blow. The wait after it lets the punch finish before the health is read.
        meanwhile();
        game->Step(1.5);
        return before - Own().currentHealth;
    }

    /// Taps eight times a second.
    void TapUntil(const std::string& what, const std::function<bool()>& holds) {
        // The condition is tested before each tap, so nothing is tapped when it already holds. A
        // hundred taps at this pace are about 12 seconds.
        for (int taps = 0; !holds(); ++taps) {
            if (taps == 100) throw std::runtime_error("Tapped in vain for " + what + ".");
            game->Tap({0.5f, 0.45f});
            game->Step(0.09);
        }
    }

    static Vec2 PointOf(std::string_view key) {
        for (const auto& button : Driver::Look().buttons) {
            if (Driver::PathMatches(button.path, key)) return button.point;
        }
        throw std::runtime_error("No key " + std::string(key) + " takes a press.");
    }
};

TEST_F(Fighting, EachGestureThrowsItsPunchInTheFrameItEndsAndThePunchIsFeltAndHeard) {
    // The side where a touch starts picks the hand for taps, sideways swipes and straight upward
    // ones. The last two rows slant: from 0.6 to 0.8 the swipe starts on the right and still
    // throws the left uppercut.
    const struct {
        Vec2 from, to;
        Strategy punch;
    } gestures[] = {
        {{0.3f, 0.5f}, {0.3f, 0.5f}, attack_jab_left},       {{0.7f, 0.5f}, {0.7f, 0.5f}, attack_jab_right},
        {{0.3f, 0.5f}, {0.6f, 0.5f}, attack_hook_left},      {{0.7f, 0.5f}, {0.4f, 0.5f}, attack_hook_right},
        {{0.3f, 0.7f}, {0.3f, 0.3f}, attack_uppercut_left},  {{0.7f, 0.7f}, {0.7f, 0.3f}, attack_uppercut_right},
        {{0.6f, 0.7f}, {0.8f, 0.35f}, attack_uppercut_left}, {{0.4f, 0.7f}, {0.2f, 0.35f}, attack_uppercut_right},
    };
    InRound([&] {
        for (const auto& [from, to, punch] : gestures) {
            SCOPED_TRACE(ClipName(punch));
            Settle();
            // The wait below looks for health under 100 percent, so the opponent must be whole
            // again before each punch.
            Other().Reset();
            const int hits = TimesHeard("fx_punch_hit");
            game->Down(from);
            game->Move(to);
            game->Up();
            // The test steps no time between lifting the finger and this check, so a punch that
            // waited for later frames would fail here.
            EXPECT_EQ(High(Player1().lastStrategy), punch);
            EXPECT_TRUE(Player1().IsPlaying(Player1().lastStrategy));
            WaitUntil(
                "the blow", [] { return Other().HealthPercent() < 1; }, 0.6);
            game->Step(0.05);
            Shot(ClipName(punch));
            game->Step(0.5);
            // Half a second on, the count must have grown by exactly one: a contact that lasts
            // several frames is still a single hit.
            EXPECT_EQ(TimesHeard("fx_punch_hit"), hits + 1);
        }

        Settle();
        // Any new attack would change this time, either by renewing it or by making another attack
        // the last one.
        const double lastPunch = Player1().lastStrategyTimes[Player1().lastAttackStrategy];
        game->Down({0.5f, 0.5f});
        game->Step(0.6);
        game->Up();
        game->Swipe({0.5f, 0.3f}, {0.5f, 0.7f});
        game->Click("dodge01");
        EXPECT_EQ(Player1().lastStrategyTimes[Player1().lastAttackStrategy], lastPunch)
            << "a long press, a swipe down and a tap on a key throw nothing";
    });
}

TEST_F(Fighting, TheGuardStaysUpWhileItsKeyIsHeldAndSoftensBlows) {
    InRound([&] {
        // The cost without a guard is the measure for the blows below, so it has to be taken
        // before the key goes down.
        const float open = CostOf(attack_jab_left);
        game->Down(PointOf("dodge01"));
        for (int punch = 1; punch <= 4; ++punch) {
            game->Step(2);
            Other().Reset();
            // A guarded blow costs less but still something; a guard that stopped it entirely
            // would fail.
            EXPECT_THAT(CostOf(attack_jab_left), AllOf(Gt(0), Lt(open)));
            EXPECT_TRUE(Player1().IsBlock());
            EXPECT_EQ(TimesHeard("fx_blocked_hit"), punch);
        }
        Shot("block");
        game->Up();
        EXPECT_FALSE(Player1().IsBlock());
    });
}

TEST_F(Fighting, ATimelyDodgeSlipsThePunchInSlowMotion) {
    InRound([&] {
        game->Click("inv_dodge02");
        EXPECT_TRUE(IsDodge(Player1().lastStrategy));
        EXPECT_EQ(Time::Scale(), 1) << "with no punch coming";

        Settle();
        const auto dodge = [&] {
            // The dodge comes 0.15 seconds into the hook. Slow motion is checked while the punch
            // is still being slipped, and normal speed after the rest of the wait in CostOf.
            game->Step(0.15);
            game->Click("inv_dodge02");
            game->Step(0.5);
            EXPECT_EQ(Time::Scale(), 0.4f);
            Shot("dodge");
        };
        EXPECT_EQ(CostOf(attack_hook_left, dodge), 0);
        EXPECT_EQ(Time::Scale(), 1);
    });
}

TEST_F(Fighting, AClinchIsWonByTappingAndLostByWaiting) {
    InRound([&] {
        for (const bool taps : {true, false}) {
            // Both passes start from 15 and 50 percent, so the second does not build on the first.
            // With recovery off, the clinch alone can move these figures: a win gives 0.15 + 0.24
            // = 0.39 to the player, a loss gives 0.5 + 0.3 = 0.8 to the opponent.
            Own().SetCurrentHealth(Own().Health() * 0.15f);
            Other().SetCurrentHealth(Other().Health() * 0.5f);
            Own().canRecover = Other().canRecover = false;
            Click("clinch");
            game->Step(1);
            ASSERT_TRUE(BoxerClinch::GetInstance().started);
            Shot("clinch");
            const auto isDecided = [] { return !BoxerClinch::GetInstance().started; };
            taps ? TapUntil("the clinch", isDecided) : WaitUntil("the clinch's end", isDecided);
            // The first clinch gives the player 0.3 x 0.8; his opponent, who has asked for none, 0.3.
            EXPECT_NEAR(Own().HealthPercent(), taps ? 0.39f : 0.15f, 1e-3);
            EXPECT_NEAR(Other().HealthPercent(), taps ? 0.5f : 0.8f, 1e-3);
            Settle();
            EXPECT_TRUE(Player1().isEnable && Player2().isEnable);
        }
        // The lost clinch left the opponent at 0.8, so health below 0.79 shows a new hit.
        PunchUntil(
            "a hit after the clinch", [] { return Other().HealthPercent() < 0.79f; }, 2);
    });
}

TEST_F(Fighting, ThePlayerGetsUpByTappingAndFightsOn) {
    InRound([&] {
        // With a single point left, the next uppercut is sure to floor him; what it costs does not
        // matter here.
        Own().SetCurrentHealth(1);
        CostOf(attack_uppercut_right);
        EXPECT_TRUE(Player1().IsPlaying(knockdown_left));
        Shot("down");
        WaitUntil("the count", [&] { return TimesPosted(GameEvent::RecoverStart) == 1; });
        TapUntil("his knees", [] { return Player1().IsPlaying(clinch_recover_02); });
        Shot("rising");
        TapUntil("his feet", [] { return State() == GameState::Playing; });
        EXPECT_NEAR(Own().HealthPercent(), 0.5f, 0.01f);
        EXPECT_TRUE(CanPress("pause01"));
        Settle();
        PunchUntil(
            "a hit after the count", [] { return Other().HealthPercent() < 1; }, 2);
    });
}

} // namespace
} // namespace Zembra::Korvan
