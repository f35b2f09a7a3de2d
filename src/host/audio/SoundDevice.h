#pragma once

#include "host/audio/AudioClip.h"

#include <vector>

namespace Zembra::inline Host {

/// The loudspeaker, as `Scoped<SoundDevice>()`. Until it is opened, and when there is none, all of it does nothing.
class SoundDevice {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void Open();

    /// Starts decoding the clip, so that no frame need wait for that.
    void Prepare(AudioClip& clip) const;

    /// Each player has at most one sound, which a new one replaces.
    void Play(const void* player, AudioClip& clip, float volume, bool loop);
    void Pause(const void* player);
    void Stop(const void* player);
    /// Of the player's sound while it plays; 0 to 1, as in `Play`.
    void SetVolume(const void* player, float volume);

    /// Silences everything while the window is out of sight.
    void SetMuted(bool muted);

private:
    /// -1 when it has none.
    int ChannelOf(const void* player) const;

    std::vector<const void*> players; ///< By channel; empty without a device.
};

} // namespace Zembra::inline Host
