#pragma once

#include "host/audio/AudioSource.h"

namespace Zembra::inline Sounds {

/// Lowers one sound while any of some others plays, as a broadcast lowers its crowd under the commentator, so that
/// the crowd can be full and bright and he is still understood. The sounds are the audio sources on and below its
/// object, by the names of their objects. `art/sound/hearing.py` reads these fields, so that the figures of how well
/// he is understood over the crowd are those of the game's mix.
class Ducking : public Component {
public:
    std::string under;             ///< The one that is lowered.
    std::vector<std::string> over; ///< Those it is lowered under.
    float depth = 8;               ///< dB.
    float attack = 0.08f;          ///< Seconds to fall the whole depth, evenly in dB.
    float release = 0.4f;          ///< Seconds to come back from the whole depth.

    void Describe(Fields& fields) override {
        fields("under", under)("over", over)("depth", depth)("attack", attack)("release", release);
    }

    /// How far `under` is lowered now: 0 to `depth` dB.
    float Lowered() const { return lowered; }

private:
    /// Finds the sounds, which are placed by then.
    void OnStart() override;
    void OnDisable() override;
    /// In real time, as the sounds play: slow motion stretches neither.
    void OnUpdate() override;

    Ref<AudioSource> lowers;
    std::vector<Ref<AudioSource>> speakers;
    float lowered = 0;
};

} // namespace Zembra::inline Sounds
