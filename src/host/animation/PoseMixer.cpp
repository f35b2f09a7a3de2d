/*
 * Gathers weighted samples in one slot per property of an object and writes their averages to the
 * scene. `Add` finds a clip's slots through `Bind`, which looks them up again only when the mask
 * changes; `EndLayer` sets the share left to lower layers. `Apply` writes the result and resets
 * the slots for the next pose.
 */
#include "host/animation/PoseMixer.h"

#include <algorithm>

namespace Zembra::inline Host {

using Property = ModelChannel::Property;

void PoseMixer::Slot::Accumulate(Vec4 value, float by) {
    // A quaternion and its negative are the same turn, but added up they would cancel out.
    const bool opposed = property == Property::Rotation && glm::dot(sum, value) < 0;
    sum += value * (opposed ? -by : by);
    weight += by;
}

PoseMixer::Binding& PoseMixer::Bind(const Clip& clip, const std::string& mask) {
    const auto [entry, isNew] = bindings.try_emplace(&clip);
    Binding& binding = entry->second;
    if (!isNew && binding.mask == mask) return binding;

    binding = {mask, {}};
    const Ref<SceneObject> top = root.FindChild(mask);
    for (const ModelChannel& channel : *clip.channels) {
        const Ref<SceneObject> object = root.FindChild(channel.path);
        if (!object || !top || !object->IsInside(*top)) continue;
        auto slot = std::ranges::find_if(
            slots, [&](const Slot& each) { return each.object == object && each.property == channel.property; });
        // Channels keep an index, not a pointer, since an insertion may move the slots.
        if (slot == slots.end()) slot = slots.insert(slot, {object, channel.property});
        binding.channels.push_back({&channel, static_cast<std::size_t>(slot - slots.begin())});
    }
    return binding;
}

void PoseMixer::Add(const Clip& clip, const std::string& mask, float time, float weight) {
    for (Channel& channel : Bind(clip, mask).channels) {
        Slot& slot = slots[channel.slot];
        if (slot.share > 0) slot.Accumulate(Sample(*channel.source, time, channel.nextKey), weight * slot.share);
    }
}

void PoseMixer::EndLayer() {
    for (Slot& slot : slots) slot.share = std::max(1 - slot.weight, 0.0f);
}

void PoseMixer::Apply() {
    for (Slot& slot : slots) {
        // A slot that no clip touched is not written. At weight 0.6 the held pose fills the other
        // 0.4; without one, dividing by 0.6 shows the clips' pose in full.
        if (slot.weight > 0 && slot.object) {
            // A share of nothing would add nothing.
            if (slot.held && slot.share > 0) slot.Accumulate(*slot.held, slot.share);
            const Vec4 value = *(slot.applied = slot.sum / slot.weight);
            switch (slot.property) {
            case Property::Position: slot.object->SetLocalPosition(value); break;
            case Property::Rotation: slot.object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
            case Property::Scale: slot.object->SetLocalScale(value); break;
            }
        }
        slot.sum = {};
        slot.weight = 0;
        slot.share = 1;
    }
}

void PoseMixer::Hold() {
    for (Slot& slot : slots) slot.held = slot.applied;
}

} // namespace Zembra::inline Host
