// What answers the clips of a boxer who is shown outside a bout.

#include "framework/Async/Handler.h"
#include "game/Animation/BoxerAnimationHelper.h"
#include "game/Camera/CameraPlacers.h"
#include "host/core/Random.h"

#include <array>

namespace Zembra::Korvan {

/// Hears the end of every clip of its object.
class ClipEndListener : public Component {
public:
    void OnMessage(const NamedMessage& message) override {
        if (message.name == "AnimationEnd") AnimationEnd();
    }

private:
    virtual void AnimationEnd() = 0;
};

/// Keeps a waiting boxer alive: a few seconds after each clip's end he takes up a random idle clip.
class RandomAnimation : public ClipEndListener {
public:
    static Strategy GetRandomeStrategy() {
        static constexpr std::array anims{Strategy::idle_exciting, Strategy::idle_normal, Strategy::idle_ready,
                                          Strategy::idle_stand, Strategy::relax};
        return anims[static_cast<std::size_t>(Random::Range(0, static_cast<int>(anims.size())))];
    }

private:
    static constexpr float shortestWait = 3;
    static constexpr float longestWait = 10;

    /// On its usual layer, above the others, `relax` would never give way to them.
    void OnStart() override {
        const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
        player->Settings(ClipName(Strategy::relax)).layer = player->Settings(ClipName(Strategy::idle_stand)).layer;
    }

    void AnimationEnd() override {
        const auto idle = [this] { BoxerAnimationHelper::DoAction(Owner(), GetRandomeStrategy()); };
        Handler::GetInstance().HandleDelay({this, idle}, Random::Range(shortestWait, longestWait));
    }
};

/// Leaves a follower where the clip has brought it.
class PositionAnimationListener : public ClipEndListener {
public:
    Ref<FollowTarget> follower;

    void Describe(Fields& fields) override { fields("follower", follower); }

private:
    void AnimationEnd() override { follower->isEnable = false; }
};

namespace {
const Registered<RandomAnimation, PositionAnimationListener> registered;
}

} // namespace Zembra::Korvan
