/*
 * Bakes several meshes into one at start, either as they are or after moving their textures into a
 * shared grid. Both ways go through `Baked`, which rewrites the sources into the space of the
 * object that will draw them. In the textured way the atlas comes first, because it reads the old
 * materials and alters the texture coordinates that are baked afterwards.
 */
#include "framework/Meshes/CombineMeshes.h"

#include "framework/Res/ResManager.h"

#include <algorithm>

namespace Zembra::inline Meshes {
namespace {

const Registered<CombineMeshes, StaticObject, CombineMeshesAndTextures> registered;

using Renderers = std::vector<Ref<MeshRenderer>>;

/// One mesh in the space of `carrier` that shows the sources where they stand.
std::shared_ptr<Mesh> Baked(const Renderers& sources, const SceneObject& carrier) {
    // Takes a vertex from its source to the world and then to the carrier: without rotation or
    // scale, a source at x = 12 under a carrier at x = 10 has its origin baked at x = 2.
    const Mat4 toCarrier = glm::inverse(carrier.WorldMatrix());
    MeshData data;
    for (const Ref<MeshRenderer>& source : sources) {
        if (source->mesh) data.Append(source->mesh->Data(), toCarrier * source->Owner().WorldMatrix());
    }
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Texture> MainTexture(const MeshRenderer& renderer) {
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    if (!renderer.mesh || !material || !material->mainTexture) {
        throw ContentError(renderer.Name() + " has no textured mesh");
    }
    return material->mainTexture;
}

// The smallest side whose square holds the cells: 5 do not fit in 2 * 2, so the side is 4 and 11
// cells stay empty.
int GridSide(std::size_t cells) {
    for (const int side : {1, 2, 4, 8}) {
        if (static_cast<int>(cells) <= side * side) return side;
    }
    throw ContentError("more than 64 textures cannot be combined");
}

} // namespace

void CombineMeshes::OnStart() {
    const Renderers sources = Owner().GetComponentsInChildren<MeshRenderer>();
    // The sources were gathered before a renderer may be added here, and a mesh that the owner
    // already had is baked before it is replaced.
    Owner().GetOrAddComponent<MeshRenderer>()->mesh = Baked(sources, Owner());
    for (const Ref<MeshRenderer>& source : sources) {
        if (&source->Owner() != &Owner()) source->Owner().SetActive(false);
    }
}

void CombineMeshesAndTextures::Describe(Fields& fields) {
    fields("objectsToCombine", objectsToCombine)("useMipMaps", useMipMaps)("textureFormat", textureFormat);
}

void CombineMeshesAndTextures::OnStart() {
    if (objectsToCombine.size() < 2) return;
    Renderers renderers;
    for (const Ref<SceneObject>& object : objectsToCombine) renderers.push_back(object->GetComponent<MeshRenderer>());

    // Must precede the new material, since each renderer's own main texture decides its cell.
    const std::shared_ptr<Texture> atlas = MoveIntoAtlas(renderers);
    const std::shared_ptr<Material> material = renderers.front()->SharedMaterial()->Copy();
    material->mainTexture = atlas;
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetMaterial(material);

    // Renderers without the mark keep their separate, remapped meshes and only share the material.
    std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) { return !renderer->GetComponent<StaticObject>(); });
    if (renderers.size() > 1) {
        const Ref<MeshRenderer> combined = Owner().AddComponent<MeshRenderer>();
        combined->mesh = Baked(renderers, Owner());
        combined->SetMaterial(material);
        for (const Ref<MeshRenderer>& renderer : renderers) {
            // Lets go of mesh and materials, so that the unloading below can release those that
            // nothing else holds.
            renderer->mesh = nullptr;
            renderer->materials.clear();
            renderer->SetEnabled(false);
        }
    }
    ResManager::UnloadUnusedAssets();
}

std::shared_ptr<Texture> CombineMeshesAndTextures::MoveIntoAtlas(const Renderers& renderers) const {
    std::vector<std::shared_ptr<Texture>> cells;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        // Renderers with the same texture object share a cell. This loop and `GridSide` throw
        // before any mesh is changed.
        if (std::ranges::count(cells, MainTexture(*renderer)) == 0) cells.push_back(MainTexture(*renderer));
    }
    const int side = GridSide(cells.size());
    const int block = cells.front()->Width();

    Image grid(block * side, block * side);
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // With a side of 2, cell 3 goes to column 1 and row 1, that is to (block, block).
        grid.Paste(cells[cell]->Pixels().Resized(block, block), cell % side * block, cell / side * block);
    }
    if (textureFormat == TextureFormat::RGB24) {
        for (Pixel& pixel : grid.pixels) pixel.a = 255;
    }

    for (const Ref<MeshRenderer>& renderer : renderers) {
        const auto cell = std::ranges::find(cells, MainTexture(*renderer)) - cells.begin();
        MeshData data = renderer->mesh->Data(); // A copy: other objects may share the mesh.
        // With a side of 2, the point (0.5, 0.5) of cell 1 becomes (1.5, 0.5) / 2 = (0.75, 0.25).
        // Coordinates must lie from 0 to 1 to stay inside their cell.
        for (Vec2& uv : data.uvs) uv = (Vec2(cell % side, cell / side) + uv) / static_cast<float>(side);
        renderer->mesh = std::make_shared<Mesh>(std::move(data));
    }

    auto atlas = std::make_shared<Texture>(std::move(grid));
    atlas->hasMipmaps = useMipMaps;
    return atlas;
}

} // namespace Zembra::inline Meshes
