/*
 * Interleaves a mesh's lists into one vertex buffer, and records the layout in a vertex array, so
 * that binding an unchanged mesh costs one call. A stream shares the first three inputs but
 * declares them once, and afterwards only replaces its content.
 */
#include "host/render/detail/GpuMesh.h"

#include <algorithm>

namespace Zembra::inline Host {
namespace {

/// The locations of the vertex shader's inputs.
enum Attribute { Position, Uv, Tint, Normal, Bones, Weights };

// `common` comes first, at offset 0, so the offsets in `DeclareCommon` hold here as well as for a
// bare `LooseVertex`.
struct Vertex {
    LooseVertex common;
    Vec3 normal;
    BoneWeights skin;
};

std::uint64_t lastVersion = 0;

// Writes to the bound vertex array and captures the bound GL_ARRAY_BUFFER, so both must be bound
// before. Only bytes are normalized: a colour's 255 arrives as 1.0, a bone's 7 as 7.0.
void Declare(Attribute attribute, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void DeclareCommon(std::size_t stride) {
    Declare(Position, 3, GL_FLOAT, stride, offsetof(LooseVertex, position));
    Declare(Uv, 2, GL_FLOAT, stride, offsetof(LooseVertex, uv));
    Declare(Tint, 4, GL_UNSIGNED_BYTE, stride, offsetof(LooseVertex, color));
}

template <class T>
void Fill(GLenum kind, GLuint buffer, std::span<const T> content, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(content.size_bytes()), content.data(), usage);
}

// A list that is not empty must be as long as the positions, as the index goes unchecked.
template <class T>
T ValueAt(const std::vector<T>& list, std::size_t index, T fallback) {
    return list.empty() ? fallback : list[index];
}

BoneWeights HeaviestFirst(const BoneWeights& skin) {
    std::array order = {0, 1, 2, 3};
    std::ranges::sort(order, std::greater(), [&](int i) { return skin.weights[i]; });
    BoneWeights sorted;
    for (int i = 0; i < Vec4::length(); ++i) {
        sorted.bones[i] = skin.bones[order[i]];
        sorted.weights[i] = skin.weights[order[i]];
    }
    return sorted;
}

} // namespace

void GpuMesh::Bind(const Mesh& mesh) {
    glBindVertexArray(layout);
    if (std::exchange(revision, mesh.Revision()) == mesh.Revision()) return;
    version = ++lastVersion;

    const MeshData& data = mesh.Data();
    std::vector<Vertex> content;
    // Grows to the highest count of any vertex. With the weights sorted, testing the next place is
    // enough: 0.6, 0.3, 0.1, 0 raises it from 1 to 3.
    influences = 1;
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        content.push_back({{data.positions[i], ValueAt(data.uvs, i, Vec2(0)), ValueAt(data.colors, i, Pixel::Of({}))},
                           ValueAt(data.normals, i, Axis::up),
                           HeaviestFirst(ValueAt(data.boneWeights, i, {}))});
        while (influences < Vec4::length() && content.back().skin.weights[influences] > 0) ++influences;
    }
    // Leaves `vertices` bound for the declarations below. The index buffer's binding belongs to
    // the vertex array, which is why `layout` is bound first.
    Fill<Vertex>(GL_ARRAY_BUFFER, vertices, content, GL_STATIC_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices, GL_STATIC_DRAW);
    DeclareCommon(sizeof(Vertex));
    Declare(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Declare(Bones, 4, GL_UNSIGNED_SHORT, sizeof(Vertex), offsetof(Vertex, skin.bones));
    Declare(Weights, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, skin.weights));
}

VertexStream::VertexStream() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    DeclareCommon(sizeof(LooseVertex));
}

void VertexStream::Upload(std::span<const LooseVertex> content) const {
    Fill(GL_ARRAY_BUFFER, vertices, content, GL_STREAM_DRAW);
}

} // namespace Zembra::inline Host
