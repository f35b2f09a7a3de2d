/*
 * Plays music and effects through one path, with a separate list and limit for each. Playing lists
 * the source, stopping the oldest if the list is full, then starts it and, unless it loops,
 * schedules its stop for the clip's end. Stopping also takes it off the list. Delayed calls run as
 * routines on this component.
 */
#include "framework/Sounds/AbsSoundManager.h"

#include "framework/Async/Handler.h"

#include <algorithm>

namespace Zembra::inline Sounds {
namespace {

float LengthOf(const AudioSource& source) {
    return source.clip ? source.clip->Length() : 0;
}

void StopEach(const AbsSoundManager::Sources& sources) {
    for (const Ref<AudioSource>& source : sources) {
        if (source) source->Stop();
    }
}

} // namespace

void AbsSoundManager::Describe(Fields& fields) {
    fields("audioSources", audioSources)("musicCount", musicCount)("effectCount", effectCount);
}

void AbsSoundManager::OnBecomeInstance() {
    if (audioSources.empty()) audioSources = Owner().GetComponentsInChildren<AudioSource>();
}

Ref<AudioSource> AbsSoundManager::GetAudioSource(std::string_view name) const {
    for (const Ref<AudioSource>& source : audioSources) {
        if (source && source->Name() == name) return source;
    }
    return nullptr;
}

Ref<AudioSource> AbsSoundManager::Named(std::string_view name) const {
    // A null result is passed on after the fault is recorded; the methods that receive it skip it.
    const Ref<AudioSource> source = GetAudioSource(name);
    if (!source) Faults::Record("There is no sound " + std::string(name));
    return source;
}

void AbsSoundManager::PlayEffectQueue(const std::vector<std::string>& names) {
    Sources sources;
    for (const std::string& name : names) sources.push_back(Named(name));
    PlayEffectQueue(sources);
}

void AbsSoundManager::PlayEffectQueue(std::span<const Ref<AudioSource>> sources) {
    // Clips of 1.5, 2 and 1 seconds start at 0, 1.5 and 3.5. An absent source adds no delay, so it
    // leaves no gap.
    float delay = 0;
    for (const Ref<AudioSource>& source : sources) {
        if (!source) continue;
        PlayEffectDelay(source, delay);
        delay += LengthOf(*source);
    }
}

void AbsSoundManager::StopAllMusic() {
    StopEach(currentMusics);
}

void AbsSoundManager::StopAllEffect() {
    StopEach(currentEffects);
}

void AbsSoundManager::PauseMusic(const Ref<AudioSource>& source) {
    if (source) source->Pause();
}

void AbsSoundManager::PlayMusicDelay(const Ref<AudioSource>& source, float delay) {
    After(delay, [this, source] { PlayMusic(source); });
}

void AbsSoundManager::PlayEffectDelay(const Ref<AudioSource>& source, float delay) {
    After(delay, [this, source] { PlayEffect(source); });
}

void AbsSoundManager::StopMusicDelay(const Ref<AudioSource>& source, float delay) {
    After(delay, [this, source] { StopMusic(source); });
}

void AbsSoundManager::StopEffectDelay(const Ref<AudioSource>& source, float delay) {
    After(delay, [this, source] { StopEffect(source); });
}

void AbsSoundManager::Play(const Ref<AudioSource>& source, Sources& playing, int limit, std::string_view kind) {
    if (!source) return;
    Enqueue(source, playing, limit);
    source->Play(kind);
    if (!source->loop) After(LengthOf(*source), [source, &playing] { Stop(source, playing); });
}

// The source is taken by value because Enqueue passes the list's own front element, which the
// erase in Dequeue would overwrite or destroy while it is still being compared.
void AbsSoundManager::Stop(Ref<AudioSource> source, Sources& playing) {
    if (source) source->Stop();
    Dequeue(source, playing);
}

void AbsSoundManager::Enqueue(const Ref<AudioSource>& source, Sources& playing, int limit) {
    // A source already listed keeps its place and age, and pushes nothing out.
    if (std::find(playing.begin(), playing.end(), source) != playing.end()) return;
    // With a limit of 2 and A, B listed, C stops A and leaves B, C. The empty check keeps front()
    // valid when the limit is 0 or less.
    if (!playing.empty() && std::ssize(playing) >= limit) Stop(playing.front(), playing);
    playing.push_back(source);
}

void AbsSoundManager::After(float delay, Callback<> call) {
    StartRoutine(CallAfter(Wait(delay), std::move(call)));
}

} // namespace Zembra::inline Sounds
