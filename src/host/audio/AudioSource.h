#pragma once

#include "host/audio/AudioClip.h"
#include "host/scene/Component.h"

#include <random>

namespace Zembra::inline Host {

/// Recordings of one sound for one occasion, such as a blow of one kind, among which each play chooses.
struct AudioTakes {
    std::string kind;
    std::vector<std::shared_ptr<AudioClip>> clips;

    void Describe(Fields& fields) { fields("kind", kind)("clips", clips); }
};

/// Plays one sound, in real time. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip; ///< The one that plays, and that played last.
    /// When there are any, each play takes its clip from them. The first are for a kind that none has.
    std::vector<AudioTakes> takes;
    bool loop = false;
    float volume = 1; ///< 0 to 1.

    void Describe(Fields& fields) override { fields("clip", clip)("takes", takes)("loop", loop)("volume", volume); }

    /// Starts from the beginning, with a take of that kind that is not the clip played last. Without a clip it is
    /// a fault.
    void Play(std::string_view kind = {});
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// A factor on `volume`, 0 to 1, that the mix moves while it plays, as when one sound is lowered under another.
    /// It holds for the playing sound at once and for later plays.
    void SetGain(float gain);
    float Gain() const { return gain; }

    /// Raised with every source that starts to play.
    static Signal<const AudioSource&>& Started();

private:
    void OnDisable() override { Stop(); }

    void ChooseTake(std::string_view kind);

    std::optional<double> startedAt;
    float gain = 1;
    /// Its own numbers: whether a sound plays must not change the game's.
    std::minstd_rand chooser;
};

} // namespace Zembra::inline Host
