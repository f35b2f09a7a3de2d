/*
 * Reads sets of clips from .json files and samples their channels. `Load` hands each member of
 * "clips" to `ReadClip`, which either bakes the tracks written there or borrows the channels of an
 * animation in the model that "source" names. Both ways end in the same `ModelChannel` form, whose
 * keys `Sample` blends linearly. The readers throw `ContentError` with the bare reason, and `Load`
 * puts the file and the clip in front of it.
 */
#include "host/animation/ClipSet.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

using Property = ModelChannel::Property;
using Channels = std::vector<ModelChannel>;

constexpr float writtenKeysPerSecond = 30;

struct WrittenEvent {
    Json time;
    std::string name;
    int value = 0;

    void Describe(Fields& fields) { fields("time", time)("name", name)("value", value); }
};

struct WrittenTrack {
    std::string path;
    bool smooth = false;
    Json position, rotation, scale;

    void Describe(Fields& fields) {
        fields("path", path)("smooth", smooth)("position", position)("rotation", rotation)("scale", scale);
    }
};

struct WrittenClip {
    ClipSettings settings;
    std::string take;
    std::string note;
    std::vector<WrittenEvent> events;
    std::vector<WrittenTrack> tracks;

    void Describe(Fields& fields) {
        fields("wrap", settings.wrap)("layer", settings.layer)("speed", settings.speed)("mask", settings.mask);
        fields("take", take)("note", note)("events", events)("tracks", tracks);
    }
};

struct Key {
    float time;
    Vec3 value;
};

std::vector<Key> ReadKeys(const Json& written) {
    std::vector<Key> keys;
    for (const Json& pair : written.Items()) {
        if (pair.Items().size() != 2) throw ContentError("a key is [time, value]");
        Key key{pair.Items()[0].AsFloat(), {}};
        FieldCodec<Vec3>::Read(pair.Items()[1], key.value, {});
        // Equal times are refused too: `Between` and `Sample` divide by the gap between keys,
        // which must not be 0.
        if (!keys.empty() && key.time <= keys.back().time) throw ContentError("keys must be in order of time");
        keys.push_back(key);
    }
    if (keys.empty()) throw ContentError("a track needs a key");
    return keys;
}

/// A smooth track rests at its first and last key and passes through the others without a kink.
Vec3 Between(const std::vector<Key>& keys, std::size_t index, float t, bool smooth) {
    const Key &from = keys[index], &to = keys[index + 1];
    if (!smooth) return glm::mix(from.value, to.value, t);
    // The change of value over this segment's length, at the speed of the line through both
    // neighbours. With values 0, 2, 6 at seconds 0, 1, 3, the middle key's slope is 6 * 1 / 3 = 2
    // in the first segment and 6 * 2 / 3 = 4 in the second: 2 a second on either side.
    const auto slope = [&](std::size_t at) {
        if (at == 0 || at + 1 == keys.size()) return Vec3(0);
        return (keys[at + 1].value - keys[at - 1].value) * (to.time - from.time) /
               (keys[at + 1].time - keys[at - 1].time);
    };
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * slope(index) - t * slope(index + 1));
}

/// Written keys become dense ones, so that curves and turns of any size play by linear blending.
ModelChannel Bake(const WrittenTrack& track, Property property, const std::vector<Key>& keys) {
    ModelChannel channel{track.path, property, {}, {}};
    const auto add = [&](float time, Vec3 value) {
        // Angles are blended first and become quaternions here, key by key. A full turn looks the
        // same at both ends, so quaternions of its two written keys alone would stand still.
        const Quat turn = FromEuler(value);
        channel.times.push_back(time);
        channel.values.push_back(property == Property::Rotation ? Vec4(turn.x, turn.y, turn.z, turn.w)
                                                                : Vec4(value, 0));
    };
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // A segment's end is left to the next one's step 0, or to the last `add`, so no time
        // occurs twice. A gap of 0.05 s gives ceil(1.5) = 2 steps, at 0 and 0.025 s into it; a
        // lone key skips the loop.
        const float steps = std::ceil((keys[i + 1].time - keys[i].time) * writtenKeysPerSecond);
        for (float step = 0; step < steps; ++step) {
            add(Lerp(keys[i].time, keys[i + 1].time, step / steps), Between(keys, i, step / steps, track.smooth));
        }
    }
    add(keys.back().time, keys.back().value);
    return channel;
}

std::shared_ptr<const Channels> WrittenChannels(const std::vector<WrittenTrack>& tracks) {
    auto channels = std::make_shared<Channels>();
    for (const WrittenTrack& track : tracks) {
        for (const auto& [property, keys] : {std::pair(Property::Position, &track.position),
                                             {Property::Rotation, &track.rotation},
                                             {Property::Scale, &track.scale}}) {
            // A property that is null gets no channel, so the clip leaves it alone; an empty list
            // is an error instead.
            if (!keys->Is(Json::Kind::Null)) channels->push_back(Bake(track, property, ReadKeys(*keys)));
        }
    }
    return channels;
}

std::shared_ptr<const Channels> ModelChannels(const std::shared_ptr<Model>& model, const std::string& take) {
    if (!model) throw ContentError("it has no tracks, and the set no source");
    const auto animation = std::ranges::find(model->animations, take, &ModelAnimation::name);
    if (animation == model->animations.end()) throw ContentError(model->path + " has no animation \"" + take + "\"");
    // Shares ownership of the whole model while pointing at the channels inside it, so that a clip
    // keeps them alive by itself.
    return {model, &animation->channels};
}

Clip ReadClip(const std::string& name, const Json& json, const std::shared_ptr<Model>& model) {
    WrittenClip written;
    Fields::Of(written).Read(json, {.strict = true});

    Clip clip{.name = name, .defaults = written.settings};
    clip.channels = written.tracks.empty() ? ModelChannels(model, written.take.empty() ? name : written.take)
                                           : WrittenChannels(written.tracks);
    // Must precede the events, whose times are held to this length: in a clip of 1.5 s, an event
    // written for 2 s moves to 1.5.
    for (const ModelChannel& channel : *clip.channels) clip.length = std::max(clip.length, channel.times.back());
    for (const WrittenEvent& event : written.events) {
        const float time = event.time.Spelling() == "end" ? clip.length : event.time.AsFloat();
        clip.events.push_back({std::min(time, clip.length), event.name, event.value});
    }
    // Stable, so that events of one time keep the order in which they are written.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

} // namespace

Vec4 Sample(const ModelChannel& channel, float time) {
    std::size_t anyKey = 0;
    return Sample(channel, time, anyKey);
}

Vec4 Sample(const ModelChannel& channel, float time, std::size_t& nextKey) {
    const std::vector<float>& times = channel.times;
    // A channel needs at least one key. Past these two lines `time` lies between two keys, so the
    // index found below has a key on either side.
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    // True for the first key later than `time`. With keys at 0, 1, 2 and 1.5 asked for, a hint of
    // 1 fails and the step to 2 fits; a hint that is far off costs a binary search, not a wrong
    // value.
    const auto isNext = [&](std::size_t key) {
        return key > 0 && key < times.size() && times[key - 1] <= time && time < times[key];
    };
    // A frame mostly moves a clip on by less than a key.
    if (!isNext(nextKey) && !isNext(++nextKey)) {
        nextKey = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    }
    const std::size_t next = nextKey;
    const Vec4 from = channel.values[next - 1];
    const Vec4 to = channel.values[next];
    // A quaternion and its negative are the same turn; flipping one that points away makes the
    // blend take the shorter way.
    const bool longWay = channel.property == Property::Rotation && glm::dot(from, to) < 0;
    return from + ((longWay ? -to : to) - from) * ((time - times[next - 1]) / (times[next] - times[next - 1]));
}

std::shared_ptr<ClipSet> ClipSet::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".json"});
    if (!file) return nullptr;
    const Json json = Resources::ReadJson(*file);
    auto set = std::make_shared<ClipSet>();
    std::string where = *file;
    try {
        const Json* source = json.Find("source");
        const std::shared_ptr<Model> model = source ? Resources::Require<Model>(source->AsText()) : nullptr;
        for (const auto& [name, clip] : json.At("clips").Members()) {
            where = *file + ": clip \"" + name + "\"";
            set->clips.push_back(ReadClip(name, clip, model));
        }
    } catch (const ContentError& error) {
        throw ContentError(where + ": " + error.what());
    }
    return set;
}

} // namespace Zembra::inline Host
