#include "host/audio/SoundDevice.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace Zembra::inline Host {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 24;
/// The mixer adds its channels up and clips the sum, so each leaves room for the others.
constexpr float headroom = 0.6f;

} // namespace

void SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
        HostLog::Write(std::string("Playing without sound: ") + SDL_GetError());
        return;
    }
    players.resize(static_cast<std::size_t>(Mix_AllocateChannels(channelCount)));
}

SoundDevice::~SoundDevice() {
    if (players.empty()) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Play(const void* player, AudioClip& clip, float volume, bool loop) {
    if (players.empty()) return;
    Stop(player);
    if (!clip.samples) clip.samples.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
    if (!clip.samples) return Faults::Record(clip.file + ": " + SDL_GetError());

    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    players[static_cast<std::size_t>(channel)] = player;
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * headroom * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip.samples.get(), loop ? -1 : 0);
}

void SoundDevice::Pause(const void* player) {
    if (const int channel = ChannelOf(player); channel >= 0) Mix_Pause(channel);
}

void SoundDevice::Stop(const void* player) {
    const int channel = ChannelOf(player);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    players[static_cast<std::size_t>(channel)] = nullptr;
}

void SoundDevice::SetMuted(bool muted) {
    if (!players.empty()) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

int SoundDevice::ChannelOf(const void* player) const {
    const auto place = std::ranges::find(players, player);
    return place == players.end() ? -1 : static_cast<int>(place - players.begin());
}

} // namespace Zembra::inline Host
