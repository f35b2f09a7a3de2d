// Samples of clips and physics.
#include "game/Animation/BoxerAnimationHelper.h"
#include "host/animation/ClipPlayer.h"
#include "host/core/Random.h"
#include "host/physics/Physics.h"
#include "host/time/Time.h"

namespace Zembra::Korvan::DevScenes {

/// Pushes its object's character mover along, a little in every frame.
class CharacterTest : public Component {
    static constexpr Vec3 stride{0, 0, -0.01f};

    void OnUpdate() override { GetComponent<CharacterMover>()->Move(stride); }
};

/// Lets a spectator change his clip by lot.
class RandomAnimationTest : public Component {
public:
    float time = 0; ///< Seconds since the last change.

    void Describe(Fields& fields) override { fields("time", time); }

private:
    static constexpr float changeSeconds = 2;
    static constexpr std::array clips{"cheersit_01", "cheerstand_01", "watchcheer_01", "watchsit_01", "watchstand_01"};

    void OnUpdate() override {
        time += Time::Delta();
        if (time < changeSeconds) return;
        GetComponent<ClipPlayer>()->CrossFade(clips[Random::Range(0, static_cast<int>(clips.size()))]);
        time = 0;
    }
};

/// Keeps a boxer walking on the spot, or standing.
class WalkTest : public Component {
public:
    BoxerUtils::Strategy walkStrategy = BoxerUtils::Strategy::walk_front;
    BoxerUtils::Strategy idleStrategy = BoxerUtils::Strategy::idle_normal;
    bool walk = false;

    void Describe(Fields& fields) override {
        fields("walkStrategy", walkStrategy)("idleStrategy", idleStrategy)("walk", walk);
    }

private:
    void OnUpdate() override { BoxerAnimationHelper::DoAction(Owner(), walk ? walkStrategy : idleStrategy); }
};

/// These two do nothing: their scenes are all layout.
class CollisionTest : public Component {};
class RecoverAnimationTest : public Component {};

namespace {
const Registered<CharacterTest, RandomAnimationTest, WalkTest, CollisionTest, RecoverAnimationTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
