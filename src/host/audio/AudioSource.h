#pragma once

#include "host/audio/AudioClip.h"
#include "host/scene/Component.h"

namespace Zembra::inline Host {

/// Plays one sound, in real time. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1; ///< 0 to 1.

    void Describe(Fields& fields) override { fields("clip", clip)("loop", loop)("volume", volume); }

    /// Starts from the beginning. Without a clip it is a fault.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// Raised with every source that starts to play.
    static Signal<const AudioSource&>& Started();

private:
    void OnDisable() override { Stop(); }

    std::optional<double> startedAt;
};

} // namespace Zembra::inline Host
