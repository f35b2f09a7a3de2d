/*
 * Samples a boxer's clips once a second for three minutes and expects each of his four idles to
 * turn up after he has first relaxed.
 */
#include "host/animation/ClipPlayer.h"
#include "support/EngineTest.h"

#include <set>

namespace Zembra::Korvan {
namespace {

using MenuAnimationsTest = EngineTest;

TEST_F(MenuAnimationsTest, AWaitingBoxerGoesThroughAllHisIdlesAndGetsStuckInNone) {
    const Ref<SceneObject> boxer = Place(R"({"template": "Boxer/Rigged",
        "components": {"ClipPlayer": {"autoplay": "idle_normal"}, "RandomAnimation": {}}})");
    const Ref<ClipPlayer> player = boxer->GetComponent<ClipPlayer>();

    std::set<std::string> seenAfterRelaxing;
    bool hasRelaxed = false;
    for (int second = 0; second < 180; ++second) {
        RunFor(1);
        hasRelaxed |= player->IsPlaying("relax");
        // The autoplayed idle_normal before the first relax does not count, so it has to come
        // round again.
        if (!hasRelaxed || player->IsPlaying("relax")) continue;
        for (const char* clip : {"idle_exciting", "idle_normal", "idle_ready", "idle_stand"}) {
            if (player->IsPlaying(clip)) seenAfterRelaxing.insert(clip);
        }
    }
    EXPECT_EQ(seenAfterRelaxing.size(), 4U);

    // Time goes on without him, so that what he had still pending within 11 seconds comes due.
    boxer->Destroy();
    RunFor(11);
}

} // namespace
} // namespace Zembra::Korvan
