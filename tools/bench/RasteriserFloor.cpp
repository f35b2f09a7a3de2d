/*
 * Times the drawing of two textured sheets that each fill the screen, as a measure of the machine
 * that other drawing times can be divided by. It builds both grids into one mesh in front of a
 * camera of its own, draws the frame repeatedly and removes the objects again.
 */
#include "bench/RasteriserFloor.h"

#include "host/core/Screen.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"

namespace Zembra::Korvan {
namespace {

// 150 by 100 cells of two triangles make 30,000 for each sheet.
constexpr unsigned columns = 150, rows = 100;
constexpr int textureSize = 1024;

/// Adds a grid that fills the camera's view at that distance.
void AddSheet(MeshData& data, const Camera& camera, float distance) {
    // The second sheet's indices start after the first's 151 * 101 = 15,251 corners.
    const auto first = static_cast<unsigned>(data.positions.size());
    for (unsigned y = 0; y <= rows; ++y) {
        for (unsigned x = 0; x <= columns; ++x) {
            const Vec2 uv = Vec2(x, y) / Vec2(columns, rows);
            // Placed through the camera, so the sheet covers the same pixels at any distance.
            data.positions.push_back(camera.ScreenToWorld({uv * Screen::Size(), distance}));
            data.uvs.push_back(uv);
            data.normals.push_back(-Axis::forward);
            // The last column and row only close the cells before them and start none.
            if (x == columns || y == rows) continue;
            const unsigned corner = first + y * (columns + 1) + x, above = corner + columns + 1;
            // For the very first cell, corner is 0 and above is 151, which gives the triangles 0,
            // 151, 152 and 0, 152, 1.
            data.indices.insert(data.indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
}

} // namespace

Driver::Timing RasteriserFloor(int frames) {
    const Ref<SceneObject> rig = SceneObject::Create("floor");
    const Ref<Camera> camera = rig->AddComponent<Camera>();
    MeshData data;
    // The far one first, or the depth test would spare its pixels.
    for (const float distance : {2.0f, 1.0f}) AddSheet(data, *camera, distance);
    // A child of the rig, so that destroying the rig removes the sheets as well.
    const Ref<MeshRenderer> sheets = SceneObject::Create("sheets", rig)->AddComponent<MeshRenderer>();
    sheets->mesh = std::make_shared<Mesh>(data);
    sheets->OwnMaterial().mainTexture = std::make_shared<Texture>(Image(textureSize, textureSize, {200, 100, 50, 255}));

    const auto draw = [] {
        Renderer::DrawFrame();
        // Timed together with the drawing, as in the driver's RecordFrame, so that the floor and
        // the frames compared with it are measured alike.
        Renderer::Finish();
    };
    std::vector<double> times;
    while (std::ssize(times) < frames) times.push_back(MillisecondsOf(draw));
    rig->Destroy();
    return Driver::Timing::Of(times);
}

} // namespace Zembra::Korvan
