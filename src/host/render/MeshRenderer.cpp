/*
 * Poses a mesh for the draw list and reads or writes its fields. `Draw` works out the world box
 * first, stops when the list does not see it, and otherwise hands over one matrix for a rigid mesh
 * or one for each bind pose of a skinned one. The box and the drawn pose agree because both place
 * bones through `BoneMatrix`.
 */
#include "host/render/MeshRenderer.h"

#include "host/render/DrawList.h"

namespace Zembra::inline Host {
namespace {

const Registered<MeshRenderer> registered;

using ListCodec = FieldCodec<std::vector<std::shared_ptr<Material>>>;

} // namespace

void FieldCodec<MaterialList>::Read(const Json& json, MaterialList& materials, const ReadContext& context) {
    // A lone path becomes a list of one; `Write` gives a list in either case.
    ListCodec::Read(json.Is(Json::Kind::Text) ? Json::Array({json}) : json, materials, context);
}

Json FieldCodec<MaterialList>::Write(const MaterialList& materials) {
    return ListCodec::Write(materials);
}

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("mesh", mesh)("material", materials)("bones", bones);
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& MeshRenderer::OwnMaterial() {
    const std::shared_ptr<Material> shared = SharedMaterial();
    // A material set since the last copy differs from `ownMaterial`, so it is copied in turn.
    if (!shared || shared != ownMaterial) {
        ownMaterial = shared ? shared->Copy() : std::make_shared<Material>();
        SetMaterial(ownMaterial);
    }
    return *ownMaterial;
}

bool MeshRenderer::IsSkinned() const {
    // Needs a mesh. Too few bones leave the mesh rigid, which keeps `bones[bone]` in range.
    return !mesh->Data().boneWeights.empty() && bones.size() >= mesh->Data().bindPoses.size();
}

const Mat4& MeshRenderer::BoneMatrix(std::size_t bone) const {
    return (bones[bone] ? *bones[bone] : Owner()).WorldMatrix();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    if (!IsSkinned()) return mesh->LocalBounds().Transformed(Owner().WorldMatrix());
    Bounds bounds;
    for (std::size_t bone = 0; bone < mesh->BoneBounds().size(); ++bone) {
        bounds.Add(mesh->BoneBounds()[bone].Transformed(BoneMatrix(bone)));
    }
    return bounds;
}

void MeshRenderer::Draw(DrawList& list) const {
    const Bounds bounds = WorldBounds();
    if (!list.Sees(bounds)) return;
    std::vector<Mat4> poses = {Owner().WorldMatrix()};
    if (IsSkinned()) {
        poses = mesh->Data().bindPoses;
        // The bind pose acts first, taking vertices into the bone's space.
        for (std::size_t bone = 0; bone < poses.size(); ++bone) poses[bone] = BoneMatrix(bone) * poses[bone];
    }
    list.AddMesh(*mesh, materials, poses, bounds.Center());
}

} // namespace Zembra::inline Host
