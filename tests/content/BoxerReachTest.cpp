// The fight is decided by contact, so the boxer's clips and colliders are rules of the game. These tests spar with the
// real ones.

#include "host/animation/ClipPlayer.h"
#include "host/physics/Collider.h"
#include "host/time/Time.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <array>

namespace Zembra {
namespace {

using ::testing::IsEmpty;

// Metres along z between the two boxers' positions; the timing windows in `punches` are checked at
// exactly this distance.
constexpr float fightingDistance = 1.2f;
constexpr float slack = 0.04f;             ///< Nearer or farther than that, the rules still hold.
constexpr double secondsBetweenHits = 0.3; ///< The bout ignores a contact that follows another sooner.

struct Punch {
    std::string clip;
    float earliest; ///< When it may land, in seconds from its start.
    float latest;
    bool isDucked = false; ///< Whether the game answers it with the third kind of dodge.
};

// Windows count from the `CrossFade` that starts the punch, so the blending in is part of them. A
// punch added here goes through both the landing test and the dodging test.
const std::vector<Punch> punches = {
    {"attack_jab_left", 0.20f, 0.31f},           {"attack_jab_right", 0.20f, 0.31f},
    {"attack_jab_left_down", 0.20f, 0.31f},      {"attack_jab_right_down", 0.20f, 0.31f},
    {"attack_hook_left", 0.42f, 0.50f, true},    {"attack_hook_right", 0.42f, 0.50f, true},
    {"attack_hook_left_down", 0.42f, 0.51f},     {"attack_hook_right_down", 0.42f, 0.51f},
    {"attack_uppercut_left", 0.48f, 0.58f},      {"attack_uppercut_right", 0.48f, 0.58f},
    {"attack_uppercut_left_down", 0.49f, 0.58f}, {"attack_uppercut_right_down", 0.49f, 0.58f},
};

struct Hit {
    Layer victim;
    double time;
};

/// Notes the blows on its bone that the bout would count.
class Target : public Component {
public:
    // One list serves both boxers, so a blow on either starts the same pause. It must be set
    // before the first contact, which reads it without a check.
    std::shared_ptr<std::vector<Hit>> hits;

    // Counts a contact only if a forearm made it and more than 0.3 s have passed since the last
    // counted one. Ignored contacts do not prolong the pause: of contacts at 1.0, 1.25 and 1.35 s,
    // the first and the third count.
    void OnContact(const Contact& contact) override {
        if (!contact.other->Name().ends_with("Forearm")) return;
        if (!hits->empty() && Time::Now() - hits->back().time <= secondsBetweenHits) return;
        // The owner is the struck bone, so its layer tells which boxer was hit.
        hits->push_back({Owner().GetLayer(), Time::Now()});
    }
};

class BoxerReachTest : public EngineTest {
protected:
    /// Puts the two face to face in the given clips, with nothing counted yet.
    void SquareUp(std::string_view attackerClip, std::string_view defenderClip, float distance = fightingDistance) {
        // Only the defender is moved; the attacker keeps the place he was given at the start.
        defender->Owner().SetPosition({0, 0, distance});
        attacker->Play(attackerClip);
        defender->Play(defenderClip);
        RunFor(0.35f);
        // The same two boxers serve every round of a test. Touches made while they leave the last
        // round's poses fall into the run-in above, so the list is cleared after it, not before.
        // An empty list also lets the next contact count at once.
        hits->clear();
    }

    Ref<ClipPlayer> AddBoxer(std::string_view layer, int facing) {
        // Doubled braces are `fmt`'s way to write single ones, so the text is a JSON object such
        // as {"template": "Boxer/Rigged", "layer": "Player2", "rotation": [0, 180, 0]}.
        Ref<SceneObject> boxer = Place(
            fmt::format(R"({{"template": "Boxer/Rigged", "layer": "{}", "rotation": [0, {}, 0]}})", layer, facing));
        // Only these two bones count blows; a forearm that meets another part of the body leaves
        // no hit.
        for (const char* bone : {"Bip001 Head", "Bip001 Spine1"}) {
            boxer->FindDescendant(bone)->AddComponent<Target>()->hits = hits;
        }
        return boxer->GetComponent<ClipPlayer>();
    }

    // Must stay above the two boxers: members are initialised in order of declaration, and
    // `AddBoxer` hands this pointer to the targets.
    std::shared_ptr<std::vector<Hit>> hits = std::make_shared<std::vector<Hit>>();
    Ref<ClipPlayer> attacker = AddBoxer("Player1", 0);
    Ref<ClipPlayer> defender = AddBoxer("Player2", 180);
};

// Plays 12 punches on 6 stances from 1.16, 1.2 and 1.24 m, 216 rounds in all.
TEST_F(BoxerReachTest, EveryPunchLandsOnceAndOnTimeOnAStandingOrGuardingOpponent) {
    for (const Punch& punch : punches) {
        for (const char* stance :
             {"idle_normal", "idle_ready", "block_normal", "block_left", "block_right", "clinch_dizziness"}) {
            for (const float distance : {fightingDistance - slack, fightingDistance, fightingDistance + slack}) {
                SCOPED_TRACE(fmt::format("{} on {} from {} m", punch.clip, stance, distance));
                SquareUp("idle_ready", stance, distance);
                const double start = Time::Now();
                attacker->CrossFade(punch.clip);
                // Running the clip to its end gives the returning arm time to touch again, which
                // would show as a second hit.
                RunFor(attacker->Length(punch.clip));

                // Stops the test on a miss, because `front()` below needs an element.
                ASSERT_EQ(hits->size(), 1U);
                EXPECT_EQ(hits->front().victim, Layer::Player2);
                // The exact comparison of floats is sound here, since the middle distance is a
                // copy of the constant itself. Nearer or farther, the punch must land but may do
                // so at another moment.
                if (distance != fightingDistance) continue;
                EXPECT_GE(hits->front().time - start, punch.earliest);
                EXPECT_LE(hits->front().time - start, punch.latest);
            }
        }
    }
}

TEST_F(BoxerReachTest, NeitherTheArmComingBackNorTheVictimsReactionMakesASecondHit) {
    const std::vector<std::array<const char*, 4>> exchanges = {
        // The punch, the puncher's next clip, and the two reactions to it.
        {"attack_jab_left", "idle_normal", "head_back", "hitted_jab_left"},
        {"attack_jab_right", "idle_normal", "head_back", "hitted_jab_right"},
        {"attack_hook_left", "back_attack_hook_left", "head_left", "hitted_hook_left_01"},
        {"attack_hook_right", "back_attack_hook_right", "head_right", "hitted_hook_right_01"},
        {"attack_hook_left_down", "idle_normal", "head_left", "hitted_hook_left"},
        {"attack_hook_right_down", "idle_normal", "head_right", "hitted_hook_right"},
        {"attack_uppercut_left", "back_attack_uppercut_left", "head_back", "hitted_uppercut_left"},
        {"attack_uppercut_right", "back_attack_uppercut_right", "head_back", "hitted_uppercut_right"},
    };
    // Each punch is played twice, once for each reaction, which makes 16 exchanges.
    for (const auto& [punch, retraction, flinch, reel] : exchanges) {
        for (const char* reaction : {flinch, reel}) {
            SquareUp("idle_normal", "idle_normal");
            // Advances frame by frame up to the hit, so that the retraction and the reaction begin
            // right at the contact. The limit on `TimeOf` ends the wait if the punch never lands.
            attacker->CrossFade(punch);
            while (hits->empty() && attacker->TimeOf(punch) < 1) RunFrames();
            attacker->CrossFade(retraction);
            defender->CrossFade(reaction);
            // One second outlasts the 0.3 s pause, so a late second touch would be counted rather
            // than swallowed.
            RunFor(1);
            EXPECT_EQ(hits->size(), 1U) << punch << ", " << reaction;
        }
    }
}

TEST_F(BoxerReachTest, ADodgeBegunWithThePunchOrJustBeforeItLandsMakesItMiss) {
    for (const Punch& punch : punches) {
        for (const char* side : {"left", "right"}) {
            // Clips are numbered from 1, as in `dodge_left_01`; the third kind is tried only
            // against the two hooks marked as ducked.
            for (int kind = 1; kind <= (punch.isDucked ? 3 : 2); ++kind) {
                // The later dodge begins 0.08 s before the punch may land: 0.12 s into a jab, 0.34
                // s into a hook.
                for (const float delay : {0.0f, punch.earliest - 0.08f}) {
                    const std::string dodge = fmt::format("dodge_{}_0{}", side, kind);
                    // Uses the near end of the range, 1.16 m, where the punch reaches furthest
                    // past the defender's usual place.
                    SquareUp("idle_normal", "idle_ready", fightingDistance - slack);
                    attacker->CrossFade(punch.clip);
                    RunFor(delay);
                    defender->Play(dodge);
                    // Together with the delay this adds up to the whole punch, whichever moment
                    // the dodge began.
                    RunFor(attacker->Length(punch.clip) - delay);
                    EXPECT_THAT(*hits, IsEmpty()) << dodge << " " << delay << " s into " << punch.clip;
                }
            }
        }
    }
}

TEST_F(BoxerReachTest, BoxersWhoDoNotPunchNeverTouchEvenWhenCrowded) {
    const std::vector<const char*> stances = {"idle_normal", "idle_ready",      "walk_front",   "walk_back",
                                              "walk_left",   "walk_right",      "block_normal", "block_left",
                                              "block_right", "clinch_dizziness"};
    for (std::size_t first = 0; first < stances.size(); ++first) {
        // Starts at `first`, so each pair is tried once, a stance with itself included: 55 pairs
        // from 10 stances. One order is enough because both boxers carry targets and hits on
        // either are counted.
        for (std::size_t second = first; second < stances.size(); ++second) {
            // At 1 m they stand closer than in any round with a punch.
            SquareUp(stances[first], stances[second], 1);
            RunFor(3);
            EXPECT_THAT(*hits, IsEmpty()) << stances[first] << " and " << stances[second];
        }
    }
}

} // namespace
} // namespace Zembra
