/*
 * Plays effects, queues and music through the one SoundManager and checks which sources start,
 * which still play and how loud the crowd is. The fixture listens to every start, so the list of
 * names shows order and repeats. Moments to check are taken from the clips' lengths and the
 * Ducking component's own times, so they move along when those change.
 */
#include "game/Game/SoundManager.h"

#include "framework/Sounds/Ducking.h"
#include "game/Data/KorvanPref.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Zembra::Korvan {
namespace {

using namespace R::Sound;
using testing::ElementsAre;

class GameSounds : public EngineTest {
protected:
    // The manager is fetched by the member initialisers, which run before this body, so sounds
    // that it starts on being created would not be noted.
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
    // Music that already plays must not start again, so the name is expected once.
    sounds.CheckAndPlay();
    // Music has to be stopped first, or the last CheckAndPlay would start nothing whatever the
    // setting says.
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
    // If the four effects from before the pause still counted, the bell would be the fifth newer
    // one and end the loop. It takes the bell and four more to do so.
    sounds.PlayEffect(fx_bell_end);
    EXPECT_TRUE(sounds.IsPlaying(fx_spectators));
    playFour();
    EXPECT_FALSE(sounds.IsPlaying(fx_spectators));
}

TEST_F(GameSounds, AQueuePlaysEachInTurnAndSkipsAnUnknownName) {
    sounds.PlayEffectQueue({fx_round, "fx_nothing", fx_number_1});
    sounds.StopEffect("fx_nothing");
    sounds.PauseMusic("fx_nothing");
    // One fault for each use of the unknown name; the queue reports its own at once, before any
    // time has run.
    EXPECT_EQ(TakeFaults().size(), 3U);
    // Stops 0.05 seconds before the first clip ends; the 0.1 that follows reaches just past it, so
    // the unknown name may leave no pause.
    RunFor(sounds.GetAudioSource(fx_round)->clip->Length() - 0.05f);
    EXPECT_THAT(started, ElementsAre(fx_round));
    RunFor(0.1f);
    EXPECT_THAT(started, ElementsAre(fx_round, fx_number_1));
}

TEST_F(GameSounds, TheCrowdIsLoweredWhileTheAnnouncerSpeaksAndComesBackAfter) {
    const Ref<Ducking> ducking = sounds.GetComponent<Ducking>();
    ASSERT_TRUE(ducking);
    const Ref<AudioSource> crowd = sounds.GetAudioSource(fx_spectators);
    // Turns decibels into a factor: a depth of 20 would give 0.1.
    const float lowest = std::pow(10.0f, -ducking->depth / 20);
    sounds.PlayEffect(fx_spectators);
    RunFor(1);
    EXPECT_EQ(crowd->Gain(), 1);

    sounds.PlayEffectQueue({fx_round, fx_number_1});
    RunFor(ducking->attack / 2);
    EXPECT_GT(crowd->Gain(), lowest);
    EXPECT_LT(crowd->Gain(), 1);
    // One and a half times the attack has passed, so the gain must have settled at its lowest.
    RunFor(ducking->attack);
    EXPECT_FLOAT_EQ(crowd->Gain(), lowest);
    // Between the two lines of the queue it stays down.
    RunFor(sounds.GetAudioSource(fx_round)->clip->Length());
    EXPECT_FLOAT_EQ(crowd->Gain(), lowest);

    RunFor(sounds.GetAudioSource(fx_number_1)->clip->Length() + ducking->release + 0.1f);
    EXPECT_EQ(crowd->Gain(), 1);
    // The crowd was only turned down, never stopped.
    EXPECT_TRUE(crowd->IsPlaying());
}

TEST_F(GameSounds, OtherSoundsLeaveTheCrowdAlone) {
    const Ref<AudioSource> crowd = sounds.GetAudioSource(fx_spectators);
    sounds.PlayEffect(fx_spectators);
    sounds.PlayEffect(fx_bell_end);
    // Neither the bell nor a punch may lower the crowd as the announcer's lines do.
    sounds.PlayEffectTake(fx_punch_hit, SoundTake::hook);
    RunFor(0.5f);
    EXPECT_EQ(crowd->Gain(), 1);
}

} // namespace
} // namespace Zembra::Korvan
