#pragma once

#include "host/render/Model.h"
#include "host/resources/Resources.h"

namespace Zembra::inline Host {

/// What a clip does at its end: `Once` stops; `ClampForever` holds its last pose and still counts as playing.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

/// How a clip is played. Content gives the defaults, and each player has its own copy to change.
struct ClipSettings {
    WrapMode wrap = WrapMode::Once;
    int layer = 0;    ///< A higher layer plays over a lower one.
    float speed = 1;  ///< 0 or more.
    std::string mask; ///< The path of the one bone that, with all below it, the clip moves; empty for all.
};

/// Sent as a message to the player's object when the clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string name;
    int value = 0;
};

struct Clip {
    std::string name;
    float length = 0; ///< In seconds.
    ClipSettings defaults;
    std::vector<ClipEvent> events; ///< In order of time.
    std::shared_ptr<const std::vector<ModelChannel>> channels;
};

/// A channel's value at a time; outside its keys, that of the nearest.
Vec4 Sample(const ModelChannel& channel, float time);
/// The same, quicker where `nextKey` is that of a time just before: it starts from there and is left for the next.
Vec4 Sample(const ModelChannel& channel, float time, std::size_t& nextKey);

/// The clips of one .json file (docs/content.md).
class ClipSet : public Resource {
public:
    static std::shared_ptr<ClipSet> Load(const std::string& path);

    std::vector<Clip> clips;
};

} // namespace Zembra::inline Host
