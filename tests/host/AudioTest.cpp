#include "host/audio/AudioSource.h"

#include "support/EngineTest.h"

#include <map>

namespace Zembra {
namespace {

class AudioTest : public EngineTest {
protected:
    /// Three takes of a jab and one of a rage punch, which are the first sounds of the count.
    Ref<AudioSource> hit = Place(R"({"name": "hit", "components": {"AudioSource": {"takes": [
        {"kind": "jab", "clips": ["Sounds/fx_number_1", "Sounds/fx_number_2", "Sounds/fx_number_3"]},
        {"kind": "rage", "clips": ["Sounds/fx_number_4"]}]}}})")
                               ->GetComponent<AudioSource>();

    /// How often each clip played, in so many plays of the kind; fails on a clip that plays twice running.
    std::map<std::string, int> Play(std::string_view kind, int plays) {
        std::map<std::string, int> heard;
        std::string last;
        for (int i = 0; i < plays; ++i) {
            hit->Play(kind);
            EXPECT_TRUE(hit->IsPlaying());
            EXPECT_NE(hit->clip->path, last) << "play " << i;
            ++heard[last = hit->clip->path];
        }
        return heard;
    }
};

TEST_F(AudioTest, EachPlayTakesAnotherClipOfItsKindAndAllOfThemComeRound) {
    const std::map<std::string, int> heard = Play("jab", 300);
    ASSERT_EQ(heard.size(), 3U);
    for (const auto& [clip, plays] : heard) {
        EXPECT_GT(plays, 50) << clip;
        EXPECT_TRUE(clip.starts_with("Sounds/fx_number_")) << clip;
    }
}

TEST_F(AudioTest, AKindOfOneTakeRepeatsItAndAnUnknownKindPlaysTheFirstTakes) {
    hit->Play("rage");
    hit->Play("rage");
    EXPECT_EQ(hit->clip->path, "Sounds/fx_number_4");

    EXPECT_FALSE(Play("cross", 30).contains("Sounds/fx_number_4"));
    EXPECT_FALSE(Play("", 30).contains("Sounds/fx_number_4"));
}

TEST_F(AudioTest, ASourceWithoutTakesKeepsItsClip) {
    const Ref<AudioSource> bell =
        Place(R"({"name": "bell", "components": {"AudioSource": {"clip": "Sounds/fx_bell_end"}}})")
            ->GetComponent<AudioSource>();
    bell->Play("jab");
    EXPECT_EQ(bell->clip->path, "Sounds/fx_bell_end");
    EXPECT_TRUE(bell->IsPlaying());
}

} // namespace
} // namespace Zembra
