/*
 * Gathers flat triangles in one vertex list and cuts it into batches, each a run of vertices that
 * share a texture and a clip. Rectangles become quads and quads become triangles, so batching is
 * decided in one place.
 */
#include "host/render/Canvas.h"

namespace Zembra::inline Host {

void Canvas::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> triangles) {
    if (triangles.empty()) return;
    // Only the last batch may grow, as joining an earlier one would change the drawing order:
    // textures A, B, A give three batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, vertices.size(), 0});
    }
    batches.back().count += triangles.size();
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
}

void Canvas::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> corners) {
    // One to three corners left over are dropped.
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
}

void Canvas::AddRect(const std::shared_ptr<Texture>& texture, Rect area, Color color, Rect uv) {
    const auto corner = [&](Vec2 share) {
        return CanvasVertex{area.Min() + area.Size() * share, uv.Min() + uv.Size() * share, color};
    };
    AddQuads(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

} // namespace Zembra::inline Host
