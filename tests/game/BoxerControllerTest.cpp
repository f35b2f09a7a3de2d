/*
 * Lets two boxers fight in simulated time and checks what a punch does: when it lands, its damage,
 * stamina and rage, the dodge or fall it causes and the sound it makes. Requests go in through
 * DoStrategy and similar calls. The tests then read the actions recorded for each boxer through
 * Started and Taken. Exchange adds Breathe, which the looping tests call between rounds so that
 * one case does not leak into the next.
 */
#include "Ring.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Data/PrefKeys.h"
#include "game/Game/SoundManager.h"
#include "host/prefs/Prefs.h"

namespace Zembra::Korvan {
namespace {

using namespace ::testing;
using namespace BoxerUtils;
using enum Strategy;

class Exchange : public Ring {
protected:
    Exchange() { Enter(); }

    /// Lets both recover their guard, their health and their stamina.
    void Breathe() {
        for (const Ref<BoxerController>& boxer : {red, blue}) {
            // What is under way is broken off first; isEnable must then be set by hand, since a
            // knock-down leaves it false.
            boxer->Interrupt();
            boxer->isEnable = true;
            boxer->boxerInfo->Reset();
            boxer->idle();
        }
        RunFor(1);
        // Comes last, so that the actions of recovering are not taken for those of the next case.
        actions.clear();
    }
    float Length(Strategy code) const { return BoxerAnimationHelper::GetClipLength(red->Owner(), code); }

    /// The kind of the take that the source plays.
    static std::string_view KindOf(const AudioSource& source) {
        // Compares the source's current clip with the clips of each kind, so it must be asked
        // while that clip is still set. Gives "none" if no kind has it.
        for (const AudioTakes& takes : source.takes) {
            if (std::ranges::find(takes.clips, source.clip) != takes.clips.end()) return takes.kind;
        }
        return "none";
    }
};

TEST_F(Exchange, EveryActionHasItsClipAndItsPlaceAmongTheLayers) {
    ClipPlayer& clips = *red->GetComponent<ClipPlayer>();
    int actionCount = 0;
    // Tries each number, because the codes have gaps; those without a clip name are skipped. The
    // final count notices a code that was lost or added.
    for (int number = 0; number < 1000; ++number) {
        const auto code = static_cast<Strategy>(number);
        if (ClipName(code).empty()) continue;
        ++actionCount;
        SCOPED_TRACE(ClipName(code));
        const ClipSettings& settings = clips.Settings(ClipName(code));
        if (GetStrategyType(code) != StrategyType::NONE) {
            const bool loops = IsIdle(code) || IsWalk(code) || IsBlock(code);
            EXPECT_EQ(settings.wrap, loops ? WrapMode::Loop : IsDodge(code) ? WrapMode::Once : WrapMode::ClampForever);
            EXPECT_EQ(settings.layer, 10);
        }
        // Head movements are limited to the neck. The range test relies on head_back and
        // head_right enclosing just these codes.
        EXPECT_EQ(settings.mask, IsBetween(code, head_back, head_right) ? Neck : "");
    }
    EXPECT_EQ(actionCount, 78);
}

TEST_F(Exchange, EachOfTheTwelvePunchesLandsOnceAndEndsInTheGuard) {
    // The range has gaps too, which IsAttack filters out.
    for (int number = 101; number <= 126; ++number) {
        const auto punch = static_cast<Strategy>(number);
        if (!IsAttack(punch)) continue;
        SCOPED_TRACE(ClipName(punch));
        Breathe();
        red->DoStrategy(punch);
        RunFor(1.6f);
        // Matches a list of exactly one, so a punch that lands twice fails as well as one that
        // misses.
        EXPECT_THAT(Taken(blue), ElementsAre(punch));
        EXPECT_THAT(Taken(red), IsEmpty());
        EXPECT_TRUE(red->IsPlaying(idle_normal) || red->IsPlaying(idle_ready));
    }
}

TEST_F(Exchange, AJabLandsEvenAtTenFramesASecond) {
    red->DoStrategy(attack_jab_left);
    // With steps this long, the moment of the blow can fall between two frames and must still be
    // noticed.
    for (int i = 0; i < 10; ++i) engine->RunFrame(0.1f);
    EXPECT_THAT(Taken(blue), ElementsAre(attack_jab_left));
}

TEST_F(Exchange, APunchLandsAtOnceInAGameStartedAfterALongerOne) {
    // Puts the first blow more than five seconds into its game, so its time lies ahead of the new
    // game's clock.
    RunFor(5);
    red->DoStrategy(attack_jab_left);
    RunFor(1.6f);
    ASSERT_THAT(Taken(blue), ElementsAre(attack_jab_left));
    Restart(); // The new game's clock starts again, earlier than the punch that landed.
    // Still holds the first game's punch, which would otherwise satisfy the check below by itself.
    actions.clear();
    Enter();
    red->DoStrategy(attack_jab_left);
    RunFor(1.6f);
    EXPECT_THAT(Taken(blue), ElementsAre(attack_jab_left));
}

TEST_F(Exchange, DamageAndRageFollowPowerGuardStaminaAndSkills) {
    // Damage is a tenth, cut to one decimal: 40 - 2.5 = 37.5 gives 3.7. With powerCoef 1.2 applied
    // twice, 57.6 - 2.5 = 55.1 gives 5.5. Skills and half payment then scale it: 0.8 x 3.7 = 2.96,
    // 1.5 x 3.7 = 5.55. Rage is a fiftieth of the damage before that scaling, so 3.7 gives 0.074
    // even where Skill_5 takes the damage to 0.
    const struct {
        const char* what;
        std::function<void()> prepare;
        float damage, rage;
    } cases[] = {
        {"40 - 2.5, cut", [] {}, 3.7f, 0.074f},
        {"into a block", [&] { blue->Block(); }, 2.5f, 0.05f},
        {"half paid for", [&] { red->attackPercent = 0.5f; }, 1.85f, 0.074f},
        {"Skill_4", [&] { blue->boxerInfo->boxer->Skill2 = "Skill_4"; }, 2.96f, 0.074f},
        {"Skill_5", [&] { blue->boxerInfo->boxer->Skill2 = "Skill_5"; }, 0, 0.074f},
        {"Skill_3 while fresh", [&] { red->boxerInfo->boxer->Skill1 = "Skill_3"; }, 3.7f, 0.074f},
        {"Skill_3 while hurt", [&] { red->boxerInfo->currentHealth = 39; }, 5.55f, 0.074f},
        {"powerCoef twice", [&] { red->boxerInfo->powerCoef = 1.2f; }, 5.5f, 0.11f},
    };
    for (const auto& [what, prepare, damage, rage] : cases) {
        Breathe();
        // Only blue's skill is cleared. Red keeps Skill_3 from the "while fresh" row, and the
        // "while hurt" row depends on it, so these two must stay in order.
        blue->boxerInfo->boxer->Skill2 = "";
        prepare();
        // Called directly, without red's punch, so attackPercent is what the row prepared and not
        // the outcome of a stamina payment.
        blue->AcceptOpponentDoStrategy(red, attack_jab_left);
        EXPECT_NEAR(100 - blue->boxerInfo->currentHealth, damage, 1e-3) << what;
        EXPECT_NEAR(blue->boxerInfo->anger, rage, 1e-4) << what;
    }
}

TEST_F(Exchange, APunchTakesStaminaAndIsWeakWhenItCannotBePaid) {
    // With 10 left the cost cannot be met: the rest is taken and the strength drops to 0.5. With
    // only 0.5 left nothing is taken and the punch keeps its full strength.
    const struct {
        const char* skill;
        float before, after, strength;
    } cases[] = {{"", 100, 84.4f, 1}, {"Skill_7", 100, 88, 1}, {"", 10, 0, 0.5f}, {"", 0.5f, 0.5f, 1}};
    for (const auto& [skill, before, after, strength] : cases) {
        red->boxerInfo->boxer->Skill1 = skill;
        red->boxerInfo->currentStamina = before;
        red->DoStrategy(blue, attack_jab_left); // It costs 0.4 x 100 x 0.5.
        EXPECT_NEAR(red->boxerInfo->currentStamina, after, 1e-3);
        EXPECT_FLOAT_EQ(red->attackPercent, strength);
    }
}

TEST_F(Exchange, ARequestDuringAPunchFollowsItExceptAfterTheLowRightJab) {
    blue->Owner().SetPosition({2.5f, 1.05f, 0});
    red->DoStrategy(attack_jab_left);
    RunFor(0.1f);
    // Asked for 0.1 seconds into the jab, so it has to wait until the jab's clip is over, plus
    // 0.05 seconds. The check allows two frames either way.
    red->DoStrategy(attack_hook_left);
    RunFor(1);
    EXPECT_NEAR(red->lastStrategyTimes[attack_hook_left] - red->lastStrategyTimes[attack_jab_left],
                Length(attack_jab_left) + 0.05, 2 * frame);

    Breathe();
    red->DoStrategy(attack_jab_right_down);
    // No frame runs between the two requests, so the hook must start at once instead of waiting.
    red->DoStrategy(attack_hook_left);
    EXPECT_THAT(Started(red), ElementsAre(attack_jab_right_down, attack_hook_left));
}

TEST_F(Exchange, TheDodgeSuitsThePunchThatIsComing) {
    blue->Owner().SetPosition({2.5f, 1.05f, 0});
    // The hook appears twice: at 0.1 seconds it calls for the dodges made for it, at 0.7 it is no
    // longer coming and the plain ones are used.
    const struct {
        Strategy punch;
        float after;
        Strategy left, right;
    } cases[] = {{attack_jab_right, 0.1f, dodge_left_02, dodge_right_02},
                 {attack_hook_left, 0.1f, dodge_left_03, dodge_right_03},
                 {attack_hook_left_down, 0.1f, dodge_left_02, dodge_right_01},
                 {attack_hook_left, 0.7f, dodge_left_01, dodge_right_01}};
    for (const auto& [punch, after, left, right] : cases) {
        Breathe();
        blue->DoStrategy(punch);
        RunFor(after);
        red->DodgeLeft();
        // Ends the left dodge, so that the right one can be tried against the same moment of the
        // same punch.
        red->idle();
        red->DodgeRight();
        EXPECT_THAT(Started(red), ElementsAre(left, idle_normal, right)) << ClipName(punch);
    }
}

TEST_F(Exchange, ABoxerFallsAwayFromTheFistEvenWhenDizzyAndStaysDown) {
    const std::pair<Strategy, Strategy> cases[] = {{attack_hook_left_down, knockdown_right},
                                                   {attack_uppercut_right, knockdown_left},
                                                   {attack_jab_left, knockdown_back}};
    for (const auto& [punch, fall] : cases) {
        Breathe();
        // So little health that whichever punch lands brings him down.
        blue->boxerInfo->currentHealth = 1;
        blue->Dizzness(1);
        // A dizzy boxer must not punch: the jab may not appear among blue's started actions.
        blue->DoStrategy(attack_jab_left);
        red->DoStrategy(punch);
        RunFor(3);
        EXPECT_THAT(Started(blue), ElementsAre(clinch_dizziness, fall));
        // Three seconds later the fall is still playing and he takes no part; the next round gets
        // him up through Breathe.
        EXPECT_FALSE(blue->isEnable);
        EXPECT_TRUE(blue->IsPlaying(fall));
    }
}

TEST_F(Exchange, OnlyTheLastBlowOfARagePunchHurtsAndItsEffectRunsOnce) {
    // The first three rows do the same 7.7 with one, two and three blows, so the earlier blows add
    // nothing. The stagger also follows the last blow.
    const struct {
        std::vector<Strategy> blows;
        float damage;
        Strategy stagger;
    } ragePunches[] = {{{attack_hook_left}, 7.7f, block_broken_left},
                       {{attack_jab_left, attack_hook_right_down}, 7.7f, clinch_dizziness},
                       {{attack_jab_right, attack_jab_right, attack_hook_left}, 7.7f, block_broken_left},
                       {{attack_jab_left, attack_jab_left, attack_uppercut_right}, 11.7f, block_broken_right}};
    // Plenty for a whole series, since a blow that cannot be paid for is weakened.
    red->boxerInfo->boxer->Stamina = 999;
    int number = 0;
    for (const auto& [blows, damage, stagger] : ragePunches) {
        SCOPED_TRACE(++number);
        Breathe();
        // The stored number, 1 to 4, goes with the row of the same position, so the rows cannot be
        // reordered on their own.
        Prefs::SetInt(PrefKeys::RagePunch, number);
        int effects = 0;
        red->RagePunch([&] { ++effects; }, blows);
        // Asked for during the series, the block must not start: block_normal may not appear
        // below.
        blue->Block();
        RunFor(3);
        EXPECT_NEAR(100 - blue->boxerInfo->currentHealth, damage, 1e-3);
        EXPECT_THAT(Started(blue), AllOf(Contains(stagger), Not(Contains(block_normal))));
        EXPECT_EQ(effects, 1);
        EXPECT_TRUE(blue->isEnable && !blue->isOppentPunch && !red->ragePunching);
    }
}

TEST_F(Exchange, EachBlowIsHeardInATakeOfItsKindAndTheRagePunchLandsWithItsOwn) {
    const Ref<AudioSource> hit = SoundManager::GetInstance().GetAudioSource(R::Sound::fx_punch_hit);
    std::vector<std::string> heard;
    // Hears each source that starts, hence the comparison with the hit sound. The kind is noted at
    // once, because the next blow can change the source's clip.
    AudioSource::Started().Add([&](const AudioSource& source) {
        if (&source == hit.Get()) heard.push_back(std::string(KindOf(source)));
    });
    // One punch for each kind; the low hook is heard as a body blow, not as a hook.
    for (const Strategy punch : {attack_jab_left, attack_hook_right, attack_uppercut_left, attack_hook_left_down}) {
        Breathe();
        red->DoStrategy(punch);
        RunFor(1.6f);
    }
    EXPECT_THAT(heard, ElementsAre(SoundTake::jab, SoundTake::hook, SoundTake::uppercut, SoundTake::body));

    Breathe();
    heard.clear();
    red->RagePunch([] {}, {attack_jab_right, attack_jab_right, attack_hook_left});
    RunFor(3);
    // Stops the test here if nothing was heard, since back() needs a filled list. Only the last
    // sound has to be the rage punch's own.
    ASSERT_THAT(heard, Not(IsEmpty()));
    EXPECT_EQ(heard.back(), SoundTake::rage);
}

} // namespace
} // namespace Zembra::Korvan
