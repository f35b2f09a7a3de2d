#pragma once

#include "host/render/Drawable.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace Zembra::inline Host {

/// One material for each part of a mesh, written as a list of paths or as a single one.
struct MaterialList : std::vector<std::shared_ptr<Material>> {
    using vector::vector;
};

template <>
struct FieldCodec<MaterialList> {
    static void Read(const Json& json, MaterialList& materials, const ReadContext& context);
    static Json Write(const MaterialList& materials);
};

/// Draws a mesh at its object, or, given bones, where they carry it. Those that share a mesh and a material are drawn
/// in one call.
class MeshRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// The first material, which other renderers may use too; null when there is none.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material);
    /// The first material, replaced by a copy unless it was made here, so that a change shows on this renderer alone.
    Material& OwnMaterial();

    /// The box in the world around it as it is posed now.
    Bounds WorldBounds() const;

    std::shared_ptr<Mesh> mesh;
    MaterialList materials;              ///< "material" in layouts. The last one serves any further parts.
    std::vector<Ref<SceneObject>> bones; ///< One for each of the mesh's bind poses.

private:
    bool IsSkinned() const;
    const Mat4& BoneMatrix(std::size_t bone) const;

    std::shared_ptr<Material> ownMaterial;
};

} // namespace Zembra::inline Host
