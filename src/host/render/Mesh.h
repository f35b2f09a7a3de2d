#pragma once

#include "host/core/Ref.h"
#include "host/render/Image.h"
#include "host/resources/Resources.h"

#include <array>
#include <limits>

namespace Zembra::inline Host {

/// An upright box, empty until it takes in a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point);
    void Add(const Bounds& other);
    /// The upright box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles, wound clockwise as seen from the front. Each list of vertex values is as long as `positions`, or empty.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Pixel> colors;
    std::vector<BoneWeights> boneWeights;
    std::vector<Mat4> bindPoses; ///< For each bone: from the mesh's space to the bone's.
    std::vector<std::uint32_t> indices;
    /// Where in `indices` the second material's triangles start, then the third's, and so on.
    std::vector<std::uint32_t> partStarts;

    /// Adds the vertices and triangles of `other`, moved by `matrix`, to the last part. Bones are left to the caller.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1));
};

/// Geometry that renderers share.
class Mesh : public Resource, public Tracked {
public:
    /// A model's mesh, "Models/boxer#3", or "Quad": a unit square in the xy plane, seen from -z.
    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// Both throw `ContentError` when the lists' lengths or indices do not fit together.
    explicit Mesh(MeshData content = {});
    void SetData(MeshData content);

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    /// For each bone, the box in its own space around the vertices that it moves.
    const std::vector<Bounds>& BoneBounds() const { return boneBounds; }
    /// Counts the calls of `SetData`.
    int Revision() const { return revision; }

    std::string name;

private:
    MeshData data;
    Bounds bounds;
    std::vector<Bounds> boneBounds;
    int revision = 0;
};

} // namespace Zembra::inline Host
