#pragma once

#include "host/render/DrawList.h"
#include "host/render/detail/Handle.h"

namespace Zembra::inline Host {

/// The device's copy of a mesh.
class GpuMesh {
public:
    /// Binds it, having uploaded it where it has changed.
    void Bind(const Mesh& mesh);

    /// The most bones that move one vertex. Each vertex lists its heaviest first.
    int Influences() const { return influences; }
    /// Differs from that of every other mesh, and after every change.
    std::uint64_t Version() const { return version; }

private:
    VertexArrayHandle layout;
    BufferHandle vertices;
    BufferHandle indices;
    int revision = 0;
    int influences = 0;
    std::uint64_t version = 0;
};

/// A buffer for vertices that are drawn once.
class VertexStream {
public:
    VertexStream();

    void Bind() const { glBindVertexArray(layout); }
    void Upload(std::span<const LooseVertex> content) const;

private:
    VertexArrayHandle layout;
    BufferHandle vertices;
};

} // namespace Zembra::inline Host
