/*
 * Turns the live drawables into sorted draw calls for one camera, all within the constructor. Each
 * drawable that passes the camera's filters is handed the list and calls back into it through
 * `AddMesh`, `AddTriangle` or `AddQuad`, which append calls along with matrices or vertices in the
 * camera's space. `Sort` must then run before `MergeInstances`, which compares each call only with
 * the one before it.
 */
#include "host/render/DrawList.h"

#include "host/scene/Roster.h"

#include <algorithm>
#include <map>

namespace Zembra::inline Host {
namespace {

/// Calls with equal keys can be instances of one.
auto InstanceKey(const DrawList::Call& call) {
    // The count is left out because a mesh and the first index of a part that is not empty already
    // settle it.
    return std::tuple(call.mesh, call.material, call.first, call.layer, call.sortOrder, call.mirrored,
                      call.matricesEach);
}

} // namespace

DrawList::DrawList(const Camera& camera)
    : view(camera.ViewMatrix()), cameraRotation(camera.Owner().Rotation()), cameraPosition(camera.Owner().Position()),
      orthographic(camera.orthographic) {
    const Mat4 rows = glm::transpose(camera.ProjectionMatrix() * view);
    // A point is in view while -w <= x <= w in clip space, and likewise for y and z. Each plane is
    // therefore the w row plus or minus another row, and gives 0 or more on its inner side. glm
    // indexes by column, hence the transpose.
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }

    for (const Drawable* drawable : Roster<Drawable>::All()) {
        const SceneObject& object = drawable->Owner();
        if (!camera.layers.Has(object.GetLayer())) continue;
        if (camera.onlyBelow && &object != camera.onlyBelow.Get() && !object.IsInside(*camera.onlyBelow)) continue;
        current = drawable;
        // Lets `AddTriangle` tell this drawable's calls from those of the one before, so that two
        // drawables never share a loose call.
        currentFirstCall = calls.size();
        drawable->Draw(*this);
    }
    Sort();
    MergeInstances();
}

bool DrawList::Sees(const Bounds& bounds) const {
    return !bounds.IsEmpty() && std::ranges::all_of(planes, [&](Vec4 plane) {
        // Takes the box's corner that lies farthest along the plane's normal; if even that one is
        // outside, the whole box is. For a normal of (1, 0, -1) it is (max.x, min.y, min.z). A box
        // near an edge of the frustum can pass though no part of it shows.
        const Vec3 innermost = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
        return glm::dot(plane, Vec4(innermost, 1)) >= 0;
    });
}

Vec3 DrawList::ToViewer(Vec3 point) const {
    return orthographic ? cameraRotation * -Axis::forward : Normalized(cameraPosition - point);
}

void DrawList::AddMesh(const Mesh& mesh, std::span<const std::shared_ptr<Material>> materials,
                       std::span<const Mat4> poses, Vec3 center) {
    const std::size_t firstMatrix = matrices.size();
    // After the transpose the matrix's rows are glm's columns, so the narrowing to `Rows` drops
    // only the last row, which is 0, 0, 0, 1 for an affine matrix.
    for (const Mat4& pose : poses) matrices.emplace_back(glm::transpose(view * pose));

    const MeshData& data = mesh.Data();
    // The first part has no entry in `partStarts`: 12 indices with a start at 6 make the parts 0
    // to 6 and 6 to 12. Parts beyond the last material reuse it, and a null material hides its
    // part. `poses` must not be empty when a part is drawn.
    for (std::size_t part = 0; part <= data.partStarts.size() && !materials.empty(); ++part) {
        const Material* material = materials[std::min(part, materials.size() - 1)].get();
        const std::size_t first = part == 0 ? 0 : data.partStarts[part - 1];
        const std::size_t end = part < data.partStarts.size() ? data.partStarts[part] : data.indices.size();
        if (!material || first == end) continue;
        Add({.mesh = &mesh,
             .material = material,
             .first = first,
             .count = end - first,
             .distance = (view * Vec4(center, 1)).z,
             .mirrored = glm::determinant(glm::mat3(poses.front())) < 0,
             .firstMatrix = firstMatrix,
             .matricesEach = poses.size()});
        // A hall's centre may be close though its walls are far, so large things wait for what stands in them.
        if (!material->IsTransparent()) {
            // Adds half the diagonal of the box in the world: a centre at 5 with a box of 6 by 8
            // by 0 sorts at 10.
            calls.back().distance += glm::length(mesh.LocalBounds().Transformed(poses.front()).Size()) / 2;
        }
    }
}

void DrawList::AddTriangle(const Material& material, const std::array<LooseVertex, 3>& corners) {
    for (LooseVertex corner : corners) {
        corner.position = view * Vec4(corner.position, 1);
        // A call covers one unbroken run of vertices, so a mesh or another material in between
        // starts a new one. Its first vertex sets the distance for all that follow.
        if (calls.size() == currentFirstCall || calls.back().mesh || calls.back().material != &material) {
            Add({.mesh = nullptr,
                 .material = &material,
                 .first = looseVertices.size(),
                 .count = 0,
                 .distance = corner.position.z});
        }
        looseVertices.push_back(corner);
        ++calls.back().count;
    }
}

void DrawList::AddQuad(const Material& material, const std::array<LooseVertex, 4>& corners) {
    AddTriangle(material, {corners[0], corners[1], corners[2]});
    AddTriangle(material, {corners[0], corners[2], corners[3]});
}

void DrawList::Add(Call call) {
    call.layer = current->Owner().GetLayer();
    // Opaque calls ignore the drawable's sort order, which would otherwise split their instances,
    // as it is part of the key.
    call.sortOrder = call.material->IsTransparent() ? current->sortOrder : 0;
    calls.push_back(call);
}

void DrawList::Sort() {
    // Opaque instances stay together, at the place of the nearest.
    std::ranges::stable_sort(calls, {}, &Call::distance);
    std::map<decltype(InstanceKey(calls.front())), std::size_t> groups;
    std::vector<std::vector<Call>> opaque;
    std::vector<Call> transparent;
    for (const Call& call : calls) {
        if (call.material->IsTransparent()) {
            transparent.push_back(call);
            continue;
        }
        // Calls arrive from near to far, so groups are created in the order of their nearest
        // member: A at 1, B at 2 and A at 3 come out as A, A, B.
        const auto [group, isNew] = groups.try_emplace(InstanceKey(call), opaque.size());
        if (isNew) opaque.emplace_back();
        opaque[group->second].push_back(call);
    }
    // Transparent calls are not grouped, since blending depends on their order. The minus puts a
    // distance of 5 ahead of 2.
    std::ranges::stable_sort(transparent, {},
                             [](const Call& call) { return std::pair(call.sortOrder, -call.distance); });

    calls.clear();
    for (const std::vector<Call>& group : opaque) calls.insert(calls.end(), group.begin(), group.end());
    calls.insert(calls.end(), transparent.begin(), transparent.end());
}

void DrawList::MergeInstances() {
    std::vector<Call> merged;
    std::vector<Rows> ordered;
    for (const Call& call : calls) {
        if (call.mesh && !merged.empty() && InstanceKey(merged.back()) == InstanceKey(call)) {
            ++merged.back().instances;
        } else {
            merged.push_back(call);
            merged.back().firstMatrix = ordered.size();
        }
        // `call.firstMatrix` still points into the old list, while merged calls point into
        // `ordered`. Copying in call order puts instances side by side: matrices 0 and 2 of A and
        // 1 of B become 0, 2, 1. Loose calls have none to copy.
        const auto own = std::span(matrices).subspan(call.firstMatrix, call.matricesEach);
        ordered.insert(ordered.end(), own.begin(), own.end());
    }
    calls = std::move(merged);
    matrices = std::move(ordered);
}

} // namespace Zembra::inline Host
