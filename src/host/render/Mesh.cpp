/*
 * Checks, joins and measures the vertex data of meshes. A mesh's content comes in through
 * `SetData`, which the constructor uses too: it validates first, so bad data throws while the old
 * content still stands, then raises `revision` and rebuilds both kinds of bounds.
 * `MeshData::Append` joins data without validating it.
 */
#include "host/render/Mesh.h"

#include "host/render/Model.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

MeshData UnitQuad() {
    MeshData quad;
    quad.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Centres the quad on the origin: uv (0, 1) lands at (-0.5, 0.5, 0). Its normals point to -z,
    // towards a camera that looks along +z.
    for (const Vec2& uv : quad.uvs) quad.positions.emplace_back(uv - 0.5f, 0);
    quad.normals.assign(quad.uvs.size(), -Axis::forward);
    quad.indices = {0, 1, 2, 0, 2, 3};
    return quad;
}

void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.normals.size(), data.uvs.size(), data.colors.size(), data.boneWeights.size()}) {
        // An empty list is allowed and means that the mesh has no such values.
        if (size != 0 && size != count) throw ContentError("a mesh's lists of vertex values differ in length");
    }
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; })) {
        throw ContentError("a mesh's triangle names a vertex that it lacks");
    }
    // Equal starts are in order too and make an empty part.
    if (!std::ranges::is_sorted(data.partStarts) ||
        (!data.partStarts.empty() && data.partStarts.back() > data.indices.size())) {
        throw ContentError("a mesh's parts are out of order");
    }
    for (const BoneWeights& vertex : data.boneWeights) {
        // Looks at all the bones a vertex names, so a slot of weight 0 must also hold a valid
        // index.
        if (std::ranges::max(vertex.bones) >= data.bindPoses.size()) {
            throw ContentError("a mesh's vertex names a bone that it lacks");
        }
    }
}

/// Appends `more` to a list that stands for `before` vertices; where only one of them is given, `fill` makes up the
/// other.
template <class T>
void AppendValues(std::vector<T>& list, std::size_t before, const std::vector<T>& more, std::size_t added, T fill) {
    // If neither side has values, the list stays absent. Otherwise 4 vertices without uvs joined
    // by 3 with them give 4 fills and then the 3 given.
    if (list.empty() && more.empty()) return;
    list.resize(before, fill);
    list.insert(list.end(), more.begin(), more.end());
    list.resize(before + added, fill);
}

} // namespace

void Bounds::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    Vec3 reach{0};
    // Each column of the matrix is where one axis goes, and the sum of their absolute values,
    // times half the size, encloses the turned box. A cube of side 2 turned by 45 degrees about y
    // reaches 1.414 along x and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] / 2.0f;
    return {center - reach, center + reach};
}

void MeshData::Append(const MeshData& other, const Mat4& matrix) {
    // Both counts are taken before `positions` grows, as the fills and the index shift depend on
    // them.
    const std::size_t before = positions.size();
    const std::size_t added = other.positions.size();
    AppendValues(normals, before, other.normals, added, Axis::up);
    AppendValues(uvs, before, other.uvs, added, Vec2(0));
    AppendValues(colors, before, other.colors, added, Pixel::Of(Colors::white));
    for (const Vec3& position : other.positions) positions.emplace_back(matrix * Vec4(position, 1));

    // The inverse transpose keeps normals at right angles to their surface under uneven scaling,
    // where the matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = before; i < normals.size(); ++i) normals[i] = Normalized(normalMatrix * normals[i]);

    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : other.indices) indices.push_back(index + static_cast<std::uint32_t>(before));
    // A mirroring matrix reverses the winding, so swapping two corners of each new triangle turns
    // its front outwards again.
    if (glm::determinant(matrix) < 0) {
        for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    }
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    return path == "Quad" ? std::make_shared<Mesh>(UnitQuad()) : Model::Part(path, &Model::meshes);
}

Mesh::Mesh(MeshData content) {
    SetData(std::move(content));
}

void Mesh::SetData(MeshData content) {
    Validate(content);
    data = std::move(content);
    ++revision;

    bounds = {};
    for (const Vec3& position : data.positions) bounds.Add(position);
    boneBounds.assign(data.bindPoses.size(), {});
    for (std::size_t vertex = 0; vertex < data.boneWeights.size(); ++vertex) {
        const auto& [bones, weights] = data.boneWeights[vertex];
        const Vec4 position(data.positions[vertex], 1);
        for (int i = 0; i < Vec4::length(); ++i) {
            // The bind pose takes the vertex into the bone's own space, where the box holds
            // however the bone moves. Skipping weights of 0 keeps unused slots from stretching it,
            // and a bone that moves nothing keeps an empty box.
            if (weights[i] > 0) boneBounds[bones[i]].Add(Vec3(data.bindPoses[bones[i]] * position));
        }
    }
}

} // namespace Zembra::inline Host
