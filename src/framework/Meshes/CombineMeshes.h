#pragma once

#include "host/render/MeshRenderer.h"

namespace Zembra::inline Meshes {

/// At its start, bakes the meshes on and below its object into one, which the object's own renderer draws with its own
/// material. The objects below it that had a mesh are deactivated.
class CombineMeshes : public Component {
    void OnStart() override;
};

/// Marks an object that never moves, so that `CombineMeshesAndTextures` may bake it.
class StaticObject : public Component {};

/// At its start, gives some objects one material, whose texture is a grid of theirs, and bakes those that are a
/// `StaticObject` into one mesh on its own object. Every cell is as wide as the first texture; there are at most 64.
class CombineMeshesAndTextures : public Component {
public:
    enum class TextureFormat { RGB24, RGBA32 };

    std::vector<Ref<SceneObject>> objectsToCombine;
    bool useMipMaps = true;
    TextureFormat textureFormat = TextureFormat::RGB24;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    /// Paints the grid and moves each renderer's texture coordinates into its cell.
    std::shared_ptr<Texture> MoveIntoAtlas(const std::vector<Ref<MeshRenderer>>& renderers) const;
};

} // namespace Zembra::inline Meshes
