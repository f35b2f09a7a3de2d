#pragma once

#include "host/animation/ClipSet.h"
#include "host/scene/SceneObject.h"

#include <unordered_map>

namespace Zembra::inline Host {

/// Blends clips into the local poses of the objects below one root. A pose is made by `Add`ing clips from the highest
/// layer down, with `EndLayer` after each layer, and is written by `Apply`.
class PoseMixer {
public:
    explicit PoseMixer(SceneObject& rootObject) : root(rootObject) {}

    /// A layer's weights should sum to 1 at most. Channels whose object is missing are skipped.
    void Add(const Clip& clip, const std::string& mask, float time, float weight);
    /// What a layer leaves of a bone's weight goes to the layers below.
    void EndLayer();
    /// What all layers leave goes to the held pose, if there is one.
    void Apply();
    /// Keeps the pose applied last, so that a clip that fades in over nothing starts from there.
    void Hold();

private:
    /// One property of one object.
    struct Slot {
        Ref<SceneObject> object;
        ModelChannel::Property property;
        Vec4 sum{0};
        float weight = 0; ///< In `sum` so far.
        float share = 1;  ///< What the higher layers have left.
        std::optional<Vec4> applied = {};
        std::optional<Vec4> held = {};

        void Accumulate(Vec4 value, float by);
    };

    /// A channel of a clip, and the slot that it moves.
    struct Channel {
        const ModelChannel* source;
        std::size_t slot;
        std::size_t nextKey = 0; ///< That of the time sampled last.
    };

    struct Binding {
        std::string mask;
        std::vector<Channel> channels;
    };

    Binding& Bind(const Clip& clip, const std::string& mask);

    SceneObject& root;
    std::vector<Slot> slots;
    std::unordered_map<const Clip*, Binding> bindings;
};

} // namespace Zembra::inline Host
