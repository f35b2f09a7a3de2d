/*
 * Plays clips through SDL_mixer, at most one channel to a player. A clip is decoded whole on
 * another thread, which `Prepare` starts, and `Play` waits for the result if it is not there yet.
 * `players` maps channels to players and also tells whether a device is open: it is sized only
 * when `Open` succeeds, and while it is empty no player has a channel to act on.
 */
#include "host/audio/SoundDevice.h"

#include "host/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <future>

namespace Zembra::inline Host {
namespace {

constexpr int sampleRate = 44100;
constexpr int speakers = 2;
constexpr int bufferSamples = 1024;
constexpr int channelCount = 24;
/// The mixer adds its channels up and clips the sum, so each leaves room for the others.
constexpr float headroom = 0.6f;

/// Interleaved for the speakers. The mixer's own decoder is of no use here: it halts all sound while it works.
std::vector<short> Decode(const std::string& file) {
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> stream(
        stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close);
    if (!stream) throw ContentError(file + ": the sound is damaged");
    // The mixer gets these samples raw and does not resample them, so another rate would play at
    // the wrong speed and pitch.
    if (stb_vorbis_get_info(stream.get()).sample_rate != sampleRate) {
        throw ContentError(file + ": a sound needs " + std::to_string(sampleRate) + " samples a second");
    }
    // The stream counts samples for each speaker, so one second takes 44100 * 2 = 88200 shorts.
    std::vector<short> samples(std::size_t{stb_vorbis_stream_length_in_samples(stream.get())} * speakers);
    stb_vorbis_get_samples_short_interleaved(stream.get(), speakers, samples.data(), static_cast<int>(samples.size()));
    return samples;
}

void SetChannelVolume(int channel, float volume) {
    // Full volume comes to 0.6 * 128 = 76.8, cut to 76.
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * headroom * MIX_MAX_VOLUME));
}

} // namespace

class AudioClip::Samples {
public:
    explicit Samples(const std::string& file) : decoded(std::async(std::launch::async, Decode, file)) {}

    /// Waits for the decoder, and throws what that did.
    Mix_Chunk* Chunk() {
        const std::vector<short>& samples = decoded.get();
        // The chunk points into the decoded samples and copies nothing. The mixer only reads them,
        // which is why the const may be cast away.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<short*>(samples.data()));
        if (!chunk) chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(short))));
        return chunk.get();
    }

private:
    std::shared_future<std::vector<short>> decoded;
    // Declared after `decoded` so that it is destroyed first: freeing the chunk halts any channel
    // still playing it, and only then may the samples go.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
};

void SoundDevice::Open() {
    // SDL then converts for the hardware, and the mixer keeps the very format that `Decode`
    // produces.
    constexpr int noOtherFormat = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, speakers, bufferSamples, nullptr, noOtherFormat) != 0) {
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

void SoundDevice::Prepare(AudioClip& clip) const {
    if (!players.empty() && !clip.samples) clip.samples = std::make_shared<AudioClip::Samples>(clip.file);
}

void SoundDevice::Play(const void* player, AudioClip& clip, float volume, bool loop) {
    if (players.empty()) return;
    Stop(player);
    Prepare(clip);
    Mix_Chunk* chunk = nullptr;
    // A file that could not be decoded becomes a fault here, and the player stays silent.
    if (!Guard("sound", [&] { chunk = clip.samples->Chunk(); })) return;

    // With every channel busy the new sound is dropped; no other sound is cut off for it.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    players[static_cast<std::size_t>(channel)] = player;
    // Set before the sound starts, since the channel still has the volume of its last player.
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SoundDevice::SetVolume(const void* player, float volume) {
    if (const int channel = ChannelOf(player); channel >= 0) SetChannelVolume(channel, volume);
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
    // The master volume leaves the channels' own volumes alone, so they hold again afterwards.
    if (!players.empty()) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

int SoundDevice::ChannelOf(const void* player) const {
    // A sound that ends by itself leaves its player listed until the channel is reused or stopped.
    const auto place = std::ranges::find(players, player);
    return place == players.end() ? -1 : static_cast<int>(place - players.begin());
}

} // namespace Zembra::inline Host
