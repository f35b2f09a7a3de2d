#include "host/audio/AudioSource.h"

#include "host/audio/SoundDevice.h"
#include "host/core/Scoped.h"
#include "host/time/Time.h"

namespace Zembra::inline Host {
namespace {

const Registered<AudioSource> registered;

} // namespace

void AudioSource::Play() {
    if (!clip) return Faults::Record(Whereabouts() + " has no clip");
    startedAt = Time::RealNow();
    Scoped<SoundDevice>().Play(this, *clip, volume, loop);
    Started()(*this);
}

void AudioSource::Pause() {
    startedAt.reset();
    Scoped<SoundDevice>().Pause(this);
}

void AudioSource::Stop() {
    startedAt.reset();
    Scoped<SoundDevice>().Stop(this);
}

bool AudioSource::IsPlaying() const {
    return startedAt && clip && (loop || Time::RealNow() < *startedAt + clip->Length());
}

Signal<const AudioSource&>& AudioSource::Started() {
    return Scoped<Signal<const AudioSource&>>();
}

} // namespace Zembra::inline Host
