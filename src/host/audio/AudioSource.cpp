/*
 * Chooses a take, notes when it began and hands the sound to the device, which knows it by the
 * source's own address. Whether a source is playing is worked out from the real clock and the
 * clip's length, never asked of the device, so the answer is the same without one.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/SoundDevice.h"
#include "host/core/Scoped.h"
#include "host/time/Time.h"

#include <algorithm>
#include <iterator>

namespace Zembra::inline Host {
namespace {

const Registered<AudioSource> registered;

} // namespace

void AudioSource::Play(std::string_view kind) {
    ChooseTake(kind);
    if (!clip) return Faults::Record(Whereabouts() + " has no clip");
    startedAt = Time::RealNow();
    Scoped<SoundDevice>().Play(this, *clip, volume * gain, loop);
    Started()(*this);
}

void AudioSource::ChooseTake(std::string_view kind) {
    if (takes.empty()) return;
    const auto ofKind = std::ranges::find(takes, kind, &AudioTakes::kind);
    const AudioTakes& chosen = ofKind == takes.end() ? takes.front() : *ofKind;
    std::vector<std::shared_ptr<AudioClip>> fresh;
    // Leaves out the clip played last: after A, takes A and B leave only B. With A alone nothing
    // is left, so A plays again.
    std::ranges::copy_if(chosen.clips, std::back_inserter(fresh), [this](const auto& take) { return take != clip; });
    if (fresh.empty()) fresh = chosen.clips;
    if (fresh.empty()) return;
    clip = fresh[std::uniform_int_distribution<std::size_t>(0, fresh.size() - 1)(chooser)];
}

void AudioSource::Pause() {
    startedAt.reset();
    Scoped<SoundDevice>().Pause(this);
}

void AudioSource::Stop() {
    startedAt.reset();
    Scoped<SoundDevice>().Stop(this);
}

void AudioSource::SetGain(float newGain) {
    gain = newGain;
    Scoped<SoundDevice>().SetVolume(this, volume * gain);
}

bool AudioSource::IsPlaying() const {
    // A clip of 2 seconds begun at 10 has ended at 12; a loop ends only when `startedAt` is reset.
    return startedAt && clip && (loop || Time::RealNow() < *startedAt + clip->Length());
}

Signal<const AudioSource&>& AudioSource::Started() {
    return Scoped<Signal<const AudioSource&>>();
}

} // namespace Zembra::inline Host
