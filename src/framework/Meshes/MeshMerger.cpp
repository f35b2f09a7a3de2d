/*
 * Appends the source meshes untransformed and ties each one's vertices to a bone of its own, the
 * source's object.
 */
#include "framework/Meshes/MeshMerger.h"

namespace Zembra::inline Meshes {
namespace {
const Registered<MeshMerger, TextureMeshMerger> registered;
}

void MeshMerger::Merge() {
    if (meshFilters.empty()) meshFilters = Owner().GetComponentsInChildren<MeshRenderer>();
    std::erase_if(meshFilters, [](const Ref<MeshRenderer>& source) { return !source || !source->mesh; });
    if (meshFilters.empty()) return;
    if (!material) material = meshFilters.front()->SharedMaterial();
    if (!merged) merged = Owner().AddComponent<MeshRenderer>();

    MeshData data;
    // Bone numbers start again from 0 when the merge is repeated.
    merged->bones.clear();
    for (const Ref<MeshRenderer>& source : meshFilters) {
        data.Append(source->mesh->Data());
        // Only the vertices just appended get this bone: after two sources of 4, the first 4 have
        // bone 0 and the next 4 bone 1.
        data.boneWeights.resize(data.positions.size(), {.bones = {static_cast<std::uint16_t>(merged->bones.size())}});
        data.bindPoses.emplace_back(1);
        merged->bones.emplace_back(&source->Owner());
        source->SetEnabled(false);
    }
    merged->mesh = std::make_shared<Mesh>(std::move(data));
    merged->mesh->name = Name();
    merged->SetMaterial(material);
}

} // namespace Zembra::inline Meshes
