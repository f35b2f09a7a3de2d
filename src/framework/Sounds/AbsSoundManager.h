#pragma once

#include "framework/CS/DontDestroy.h"
#include "host/audio/AudioSource.h"

#include <span>

namespace Zembra::inline Sounds {

/// Plays its audio sources by the names of their objects, a few at a time: the oldest is stopped to make room.
/// Delays are in game time. A name that no source bears is a fault, and is skipped.
class AbsSoundManager : public DontDestroy<AbsSoundManager> {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    Sources audioSources; ///< When the layout lists none, those on and below its object.
    int musicCount = 2;
    int effectCount = 5;

    void Describe(Fields& fields) override;

    /// Absent, without a fault, for an unknown name.
    Ref<AudioSource> GetAudioSource(std::string_view name) const;
    bool IsPlaying(std::string_view name) const { return IsPlaying(GetAudioSource(name)); }
    static bool IsPlaying(const Ref<AudioSource>& source) { return source && source->IsPlaying(); }

    /// A sound starts from its beginning; one that does not loop is stopped when its clip has run out.
    virtual void PlayMusic(std::string_view name) { PlayMusic(Named(name)); }
    virtual void PlayEffect(std::string_view name) { PlayEffect(Named(name)); }
    virtual void PlayEffect(std::string_view name, float delay) { PlayEffectDelay(Named(name), delay); }
    /// Each starts when those before it would have ended.
    virtual void PlayEffectQueue(const std::vector<std::string>& names);
    /// Plays one of the effect's takes of that kind (`AudioTakes`), such as the blow that a hit sound is for.
    virtual void PlayEffectTake(std::string_view name, std::string_view kind) {
        Play(Named(name), currentEffects, effectCount, kind);
    }

    void StopMusic(std::string_view name) { StopMusic(Named(name)); }
    void StopEffect(std::string_view name) { StopEffect(Named(name)); }
    void PauseMusic(std::string_view name) { PauseMusic(Named(name)); }
    void PauseEffect(std::string_view name) { PauseEffect(Named(name)); }
    /// The stopped sources still count towards the limit.
    virtual void StopAllMusic();
    virtual void StopAllEffect();

    /// The same by source; an absent one is skipped.
    void PlayMusic(const Ref<AudioSource>& source) { Play(source, currentMusics, musicCount); }
    void PlayEffect(const Ref<AudioSource>& source) { Play(source, currentEffects, effectCount); }
    void StopMusic(const Ref<AudioSource>& source) { Stop(source, currentMusics); }
    void StopEffect(const Ref<AudioSource>& source) { Stop(source, currentEffects); }
    static void PauseMusic(const Ref<AudioSource>& source);
    static void PauseEffect(const Ref<AudioSource>& source) { PauseMusic(source); }
    void PlayEffectQueue(std::span<const Ref<AudioSource>> sources);

    void PlayMusicDelay(const Ref<AudioSource>& source, float delay);
    void PlayEffectDelay(const Ref<AudioSource>& source, float delay);
    void StopMusicDelay(const Ref<AudioSource>& source, float delay);
    void StopEffectDelay(const Ref<AudioSource>& source, float delay);

protected:
    void OnBecomeInstance() override;

private:
    Ref<AudioSource> Named(std::string_view name) const;
    void Play(const Ref<AudioSource>& source, Sources& playing, int limit, std::string_view kind = {});
    static void Stop(Ref<AudioSource> source, Sources& playing);
    /// Lists a source once; in a full list the oldest is stopped to make room.
    static void Enqueue(const Ref<AudioSource>& source, Sources& playing, int limit);
    static void Dequeue(const Ref<AudioSource>& source, Sources& playing) { std::erase(playing, source); }
    void After(float delay, Callback<> call);

    Sources currentMusics; ///< Oldest first.
    Sources currentEffects;
};

} // namespace Zembra::inline Sounds
