#pragma once

#include "host/render/Camera.h"
#include "host/render/Drawable.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

#include <span>

namespace Zembra::inline Host {

/// A vertex of geometry that is made anew for each frame.
struct LooseVertex {
    Vec3 position;
    Vec2 uv;
    Pixel color;
};

/// What one camera sees, as draw calls in drawing order and in the camera's own space. It needs no graphics device,
/// and is valid until the scene changes.
class DrawList {
public:
    struct Call {
        const Mesh* mesh; ///< Null for loose vertices.
        const Material* material;
        std::size_t first; ///< These two count the mesh's indices, or `LooseVertices`.
        std::size_t count;
        Layer layer = Layer::Default;
        int sortOrder = 0;
        float distance = 0;
        bool mirrored = false;
        std::size_t firstMatrix = 0; ///< In `Matrices`; the instances follow each other.
        std::size_t matricesEach = 0;
        int instances = 1;
    };

    /// An affine matrix as its three rows.
    using Rows = glm::mat3x4;

    /// Asks every live drawable that the camera's layers and `onlyBelow` admit.
    explicit DrawList(const Camera& camera);

    /// Whether any of a box in the world may be in view.
    bool Sees(const Bounds& bounds) const;
    /// The direction from a point in the world to the viewer.
    Vec3 ToViewer(Vec3 point) const;
    Quat CameraRotation() const { return cameraRotation; }

    /// `poses` lead from the mesh to the world: one matrix, or one for each bone.
    void AddMesh(const Mesh& mesh, std::span<const std::shared_ptr<Material>> materials, std::span<const Mat4> poses,
                 Vec3 center);
    /// Triangles in the world, drawn unlit and from both sides. Those of one drawable and material make one call.
    void AddTriangle(const Material& material, const std::array<LooseVertex, 3>& corners);
    void AddQuad(const Material& material, const std::array<LooseVertex, 4>& corners);

    /// Opaque ones from near to far, then transparent ones by sort order and from far to near.
    const std::vector<Call>& Calls() const { return calls; }
    const std::vector<Rows>& Matrices() const { return matrices; }
    const std::vector<LooseVertex>& LooseVertices() const { return looseVertices; }

private:
    void Add(Call call);
    void Sort();
    void MergeInstances();

    Mat4 view;
    Quat cameraRotation;
    Vec3 cameraPosition;
    bool orthographic;
    std::array<Vec4, 6> planes; ///< Of the frustum, in the world, facing inwards.

    const Drawable* current = nullptr;
    std::size_t currentFirstCall = 0;
    std::vector<Call> calls;
    std::vector<Rows> matrices;
    std::vector<LooseVertex> looseVertices;
};

} // namespace Zembra::inline Host
