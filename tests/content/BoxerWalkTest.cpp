// A boxer who turns his walk cross-fades into a new run of a walk clip at each turn, as often as every frame.

#include "host/animation/ClipPlayer.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <limits>

namespace Zembra {
namespace {

/// Metres that a bone of the bounded pose may stand from the full one's, on a boxer 1.8 m tall.
constexpr float mostDrift = 0.015f;
constexpr std::size_t turnCount = 40;

class BoxerWalkTest : public EngineTest {
protected:
    Ref<ClipPlayer> AddBoxer(std::string_view layer, float x) {
        return Place(fmt::format(R"({{"template": "Boxer/Rigged", "layer": "{}", "position": [{}, 0, 0]}})", layer, x))
            ->GetComponent<ClipPlayer>();
    }

    /// Where each bone stands from the boxer's feet.
    static std::vector<Vec3> Stance(const ClipPlayer& boxer) {
        std::vector<Vec3> stance;
        const Vec3 feet = boxer.Owner().Position();
        const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
            stance.push_back(object.Position() - feet);
            for (const Ref<SceneObject>& child : object.Children()) visit(*child);
        };
        visit(boxer.Owner());
        return stance;
    }

    Ref<ClipPlayer> bounded = AddBoxer("Player1", 0);
    Ref<ClipPlayer> full = AddBoxer("Player2", 3);
};

TEST_F(BoxerWalkTest, TurningTheWalkEveryFrameBlendsABoundedNumberOfRunsThatLookLikeAllOfThem) {
    full->mostFadingRuns = std::numeric_limits<std::size_t>::max();
    const std::vector<std::vector<const char*>> turns = {
        {"walk_left", "walk_right"},
        {"walk_front", "walk_left", "walk_back", "walk_right"},
        {"walk_front", "walk_front", "walk_left", "walk_front", "walk_right", "walk_right", "walk_back"},
        {"walk_back", "idle_normal", "walk_left", "walk_back", "walk_right", "idle_normal", "walk_front"},
    };
    for (const std::vector<const char*>& walks : turns) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(walks, ", ")));
        for (const Ref<ClipPlayer>& boxer : {bounded, full}) boxer->Play("idle_normal");
        RunFor(0.5f);
        std::size_t mostRuns = 0, mostRunsOfAll = 0;
        float drift = 0;
        // As many turns on end as the slowest frames of a bout have seen, then a walk that keeps on as the rest fade.
        for (std::size_t frame = 0; frame < turnCount + 30; ++frame) {
            const char* walk = walks[std::min(frame, turnCount) % walks.size()];
            for (const Ref<ClipPlayer>& boxer : {bounded, full}) boxer->CrossFade(walk);
            RunFrames();
            mostRuns = std::max(mostRuns, bounded->RunCount());
            mostRunsOfAll = std::max(mostRunsOfAll, full->RunCount());
            const std::vector<Vec3> mine = Stance(*bounded), theirs = Stance(*full);
            ASSERT_EQ(mine.size(), theirs.size());
            for (std::size_t bone = 0; bone < mine.size(); ++bone) {
                drift = std::max(drift, glm::distance(mine[bone], theirs[bone]));
            }
        }
        EXPECT_LE(mostRuns, bounded->mostFadingRuns + 1);
        EXPECT_GT(mostRunsOfAll, 2 * mostRuns);
        EXPECT_LE(drift, mostDrift);
    }
}

} // namespace
} // namespace Zembra
