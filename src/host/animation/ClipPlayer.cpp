/*
 * Plays animation clips as weighted voices and mixes them, layer by layer, into a pose. CrossFade
 * adds a voice and sets the others of its layer fading; StepAll then has each due player advance
 * times and weights, pose, drop ended voices and send the clip events. A pose may be put off until
 * PoseAllPutOff asks for it. Whatever changes the voices in between has to settle that pose first,
 * as it belongs to the voices as they were.
 */
#include "host/animation/ClipPlayer.h"

#include "host/scene/Roster.h"
#include "host/time/Time.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

namespace Zembra::inline Host {
namespace {

const Registered<ClipPlayer> registered;

/// A `Once` clip gives way to the layers below it over its last seconds.
constexpr float handOver = 0.15f;

bool Repeats(WrapMode wrap) {
    return wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
}

} // namespace

// PingPong folds time over twice the length: in a clip of 2 seconds, time 3 gives 2 - |3 - 2| = 1,
// on the way back. The test for length 0 keeps fmod from dividing by zero.
float ClipPlayer::Voice::PlaceInClip() const {
    const double length = clip->length;
    if (!Repeats(settings->wrap) || length == 0) return static_cast<float>(std::min(time, length));
    if (settings->wrap == WrapMode::Loop) return static_cast<float>(std::fmod(time, length));
    return static_cast<float>(length - std::abs(std::fmod(time, 2 * length) - length));
}

// A current voice of weight 0 is only beginning to fade in, so weight alone does not end it.
bool ClipPlayer::Voice::HasEnded() const {
    return (!isCurrent && weight <= 0) || (settings->wrap == WrapMode::Once && time >= clip->length);
}

// Takes events after the last time heard, up to and including the present one, so none is taken
// twice. With length 2 and an event at 0.5, a step from 1.9 to 2.6 covers passes 0 and 1, due at
// 0.5 and 2.5; only the second is taken.
void ClipPlayer::Voice::CollectEvents(std::vector<const ClipEvent*>& events) {
    const double from = std::exchange(heardUpTo, time);
    if (isSilent || clip->events.empty()) return;
    const bool repeats = Repeats(settings->wrap) && clip->length > 0;
    const auto passAt = [&](double at) { return repeats ? static_cast<int>(std::max(at, 0.0) / clip->length) : 0; };
    for (int pass = passAt(from); pass <= passAt(time); ++pass) {
        for (const ClipEvent& event : clip->events) {
            const double due = static_cast<double>(pass) * clip->length + event.time;
            if (due > from && due <= time) events.push_back(&event);
        }
    }
}

void ClipPlayer::OnEnable() {
    Roster<ClipPlayer>::Join(this);
    // Time spent disabled is not played.
    advancedTo = Time::Now();
    if (!autoplay.empty() && voices.empty()) {
        Play(autoplay);
        Pose();
    }
}

void ClipPlayer::OnDisable() {
    // Has to come before leaving, since PoseAllPutOff reaches only players on the roster.
    PoseIfPutOff();
    Roster<ClipPlayer>::Leave(this);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Clip* clip = nullptr;
    if (!Guard("clip", [&] { clip = &Require(name); })) return;
    const ClipSettings& wanted = SettingsOf(*clip);
    const Voice* running = NewestVoice(name);
    // Asking again for the current clip neither restarts it nor changes its fade.
    if (running && running->isCurrent) return;
    PoseIfPutOff();

    for (Voice& voice : voices) {
        if (voice.settings->layer != wanted.layer) continue;
        // Only a voice that was current until now, and gives way to a repeating clip, goes on
        // sending events while it fades.
        voice.isSilent |= !voice.isCurrent || !Repeats(wanted.wrap);
        voice.isCurrent = false;
        // Reaches zero after the given seconds from whatever weight it has: 0.5 over 0.25 seconds
        // is -2 a second.
        if (seconds > 0) voice.fadeRate = -voice.weight / seconds;
    }
    if (seconds <= 0) std::erase_if(voices, [&](const Voice& voice) { return voice.settings->layer == wanted.layer; });
    BoundFading(wanted.layer);
    if (voices.empty()) Mixer().Hold();
    voices.push_back({clip, &wanted, seconds > 0 ? 0.0f : 1.0f, seconds > 0 ? 1 / seconds : 0});
}

void ClipPlayer::Stop(std::string_view clip) {
    PoseIfPutOff();
    std::erase_if(voices, [clip](const Voice& voice) { return voice.clip->name == clip; });
    Mixer().Hold();
}

void ClipPlayer::StopAll() {
    PoseIfPutOff();
    voices.clear();
}

// True also for a clip that is still fading out.
bool ClipPlayer::IsPlaying(std::string_view clip) const {
    return NewestVoice(clip) != nullptr;
}

float ClipPlayer::TimeOf(std::string_view clip) const {
    const Voice* voice = NewestVoice(clip);
    return voice ? static_cast<float>(voice->time) : 0;
}

const Clip* ClipPlayer::Find(std::string_view name) const {
    for (const std::shared_ptr<ClipSet>& set : sets) {
        const auto clip = std::ranges::find(set->clips, name, &Clip::name);
        if (clip != set->clips.end()) return &*clip;
    }
    return nullptr;
}

const Clip& ClipPlayer::Require(std::string_view name) const {
    const Clip* clip = Find(name);
    if (!clip) throw ContentError(Whereabouts() + " has no clip \"" + std::string(name) + "\"");
    return *clip;
}

// The first request copies the clip's defaults; later ones return the same entry. Voices keep its
// address, so an entry must not move while one plays.
ClipSettings& ClipPlayer::SettingsOf(const Clip& clip) {
    return settings.try_emplace(&clip, clip.defaults).first->second;
}

// Runs of one clip share one settings entry and so one layer, and Pose sorts stably; the last run
// found is therefore the newest even after sorting.
const ClipPlayer::Voice* ClipPlayer::NewestVoice(std::string_view clip) const {
    for (const Voice& voice : voices | std::views::reverse) {
        if (voice.clip->name == clip) return &voice;
    }
    return nullptr;
}

// Each round removes one silent run, by merging or by dropping it, until the limit is met or no
// silent one is left. Runs that still send events are not removed, so the limit can be exceeded.
void ClipPlayer::BoundFading(int layer) {
    const auto foldable = [&](const Voice& voice) {
        return voice.settings->layer == layer && !voice.isCurrent && voice.isSilent;
    };
    const auto fading = [&](const Voice& voice) { return voice.settings->layer == layer && !voice.isCurrent; };
    while (static_cast<std::size_t>(std::ranges::count_if(voices, fading)) > mostFadingRuns) {
        // Every run that fades out reaches nothing at the same moment, so weights and fade rates add up alike.
        // Two runs of one clip blend much as one run at their weighted mean time does; the pair that is nearest,
        // for its weight, changes the pose least.
        auto older = voices.end(), newer = voices.end();
        double leastChange = std::numeric_limits<double>::infinity();
        for (auto first = voices.begin(); first != voices.end(); ++first) {
            if (!foldable(*first)) continue;
            for (auto second = first + 1; second != voices.end(); ++second) {
                if (!foldable(*second) || second->clip != first->clip) continue;
                const double gap = second->time - first->time, sum = first->weight + second->weight;
                // Weights 0.5 and 0.5 with a gap of 0.2 cost 0.01; weights 0.1 and 0.9 cost 0.0036
                // and would be merged first.
                const double change = sum > 0 ? first->weight * second->weight / sum * gap * gap : 0;
                if (change < leastChange) std::tie(leastChange, older, newer) = std::tuple(change, first, second);
            }
        }
        if (newer != voices.end()) {
            const float sum = older->weight + newer->weight;
            // Needs both old weights, so it comes before the sum is stored.
            if (sum > 0) newer->time = (older->time * older->weight + newer->time * newer->weight) / sum;
            newer->weight = sum;
            newer->fadeRate += older->fadeRate;
            voices.erase(older);
            continue;
        }
        auto faintest = voices.end();
        float rest = 0;
        for (auto voice = voices.begin(); voice != voices.end(); ++voice) {
            if (!fading(*voice)) continue;
            rest += voice->weight;
            if (foldable(*voice) && (faintest == voices.end() || voice->weight < faintest->weight)) faintest = voice;
        }
        if (faintest == voices.end()) return;
        rest -= faintest->weight;
        // Spreads the lost weight over the others: with 0.1 dropped from 0.1, 0.4 and 0.5, the
        // gain is 1 / 0.9 and the sum stays 1. Fade rates grow alike, so the moment of reaching
        // zero stays the same.
        const float gain = rest > 0 ? (rest + faintest->weight) / rest : 1;
        voices.erase(faintest);
        for (Voice& voice : voices) {
            if (!fading(voice)) continue;
            voice.weight *= gain;
            voice.fadeRate *= gain;
        }
    }
}

PoseMixer& ClipPlayer::Mixer() {
    return mixer ? *mixer : mixer.emplace(Owner());
}

void ClipPlayer::Pose() {
    isPosePutOff = false;
    if (voices.empty()) return;
    const auto layerOf = [](const Voice& voice) { return voice.settings->layer; };
    if (!std::ranges::is_sorted(voices, std::greater(), layerOf))
        std::ranges::stable_sort(voices, std::greater(), layerOf);

    int layer = layerOf(voices.front());
    for (const Voice& voice : voices) {
        if (std::exchange(layer, layerOf(voice)) != layer) Mixer().EndLayer();
        const bool handsOver = voice.settings->wrap == WrapMode::Once && layer > layerOf(voices.back());
        // Over a lower layer, a clip of 1 second at 0.925 has half its weight left: 0.075 / 0.15.
        const float left = handsOver ? Clamp01((voice.clip->length - voice.PlaceInClip()) / handOver) : 1;
        Mixer().Add(*voice.clip, voice.settings->mask, voice.PlaceInClip(), voice.weight * left);
    }
    Mixer().EndLayer();
    Mixer().Apply();
}

void ClipPlayer::Advance() {
    // A player may be stepped by physics and by the frame; each step plays only the time since the
    // last one. A clock that went back adds nothing.
    const double elapsed = std::max(Time::Now() - advancedTo, 0.0);
    advancedTo += elapsed;
    std::vector<const ClipEvent*> events;
    for (Voice& voice : voices) {
        voice.time += elapsed * voice.settings->speed;
        voice.weight = Clamp01(voice.weight + voice.fadeRate * static_cast<float>(elapsed));
        voice.CollectEvents(events);
    }
    // An ending voice is part of this pose, and the one that is held.
    const auto hasEnded = [](const Voice& voice) { return voice.HasEnded(); };
    // An ended voice is erased below and would be absent from a later pose, so its last pose
    // cannot wait.
    isPosePutOff = posesOnlyToBeDrawn && !animatePhysics && !voices.empty() && !std::ranges::any_of(voices, hasEnded);
    if (!isPosePutOff) Pose();
    const auto endsInFullView = [](const Voice& voice) { return voice.HasEnded() && voice.weight > 0; };
    if (std::ranges::any_of(voices, endsInFullView)) Mixer().Hold();
    std::erase_if(voices, hasEnded);
    // Sent last, because a receiver may start or stop clips and so change the voices. The events
    // belong to the clips, not to the erased voices.
    for (const ClipEvent* event : events) Owner().SendMessage({.name = event->name, .value = event->value});
}

void ClipPlayer::PoseIfPutOff() {
    if (isPosePutOff) Pose();
}

void ClipPlayer::PoseAllPutOff() {
    for (ClipPlayer* player : Roster<ClipPlayer>::All()) player->PoseIfPutOff();
}

void ClipPlayer::StepAll(bool physicsStep) {
    // The players are gathered first, as a message sent by Advance may change the roster; one that
    // is no longer live at its turn is skipped.
    std::vector<Ref<ClipPlayer>> due;
    for (ClipPlayer* player : Roster<ClipPlayer>::All()) {
        if (!physicsStep || player->animatePhysics) due.emplace_back(player);
    }
    for (const Ref<ClipPlayer>& player : due) {
        if (player->IsLive()) player->Advance();
    }
}

} // namespace Zembra::inline Host
