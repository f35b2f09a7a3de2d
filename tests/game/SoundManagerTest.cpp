#include "game/Game/SoundManager.h"

#include "game/Data/KorvanPref.h"
#include "support/EngineTest.h"

namespace Zembra::Korvan {
namespace {

using namespace R::Sound;
using testing::ElementsAre;

class GameSounds : public EngineTest {
protected:
    GameSounds() {
        AudioSource::Started().Add([this](const AudioSource& source) { started.push_back(source.Name()); });
    }

    SoundManager& sounds = SoundManager::GetInstance();
    std::vector<std::string> started;
};

TEST_F(GameSounds, TheSettingsSilenceEffectsAndMusicApart) {
    KorvanPref::GetInstance().soundOn = false;
    sounds.PlayEffect(fx_button);
    sounds.PlayEffect(fx_button, 0);
    sounds.PlayEffectQueue({fx_button});
    sounds.PlayEffectTake(fx_punch_hit, SoundTake::hook);
    sounds.CheckAndPlay();
    sounds.CheckAndPlay();
    sounds.StopAllMusic();
    KorvanPref::GetInstance().musicOn = false;
    sounds.CheckAndPlay();
    RunFor(1);
    EXPECT_THAT(started, ElementsAre(m_startmenu));
}

TEST_F(GameSounds, ALoopPlaysUntilFiveNewerEffectsCrowdItOut) {
    sounds.effectCount = 5;
    const auto playFour = [&] {
        for (const char* name : {fx_number_1, fx_number_2, fx_number_3, fx_number_4}) sounds.PlayEffect(name);
    };
    sounds.PlayEffect(fx_spectators);
    playFour();
    RunFor(5);
    sounds.PlayEffect(fx_bell_end);
    EXPECT_TRUE(sounds.IsPlaying(fx_spectators));
    playFour();
    EXPECT_FALSE(sounds.IsPlaying(fx_spectators));
}

TEST_F(GameSounds, AQueuePlaysEachInTurnAndSkipsAnUnknownName) {
    sounds.PlayEffectQueue({fx_round, "fx_nothing", fx_number_1});
    sounds.StopEffect("fx_nothing");
    sounds.PauseMusic("fx_nothing");
    EXPECT_EQ(TakeFaults().size(), 3U);
    RunFor(sounds.GetAudioSource(fx_round)->clip->Length() - 0.05f);
    EXPECT_THAT(started, ElementsAre(fx_round));
    RunFor(0.1f);
    EXPECT_THAT(started, ElementsAre(fx_round, fx_number_1));
}

} // namespace
} // namespace Zembra::Korvan
