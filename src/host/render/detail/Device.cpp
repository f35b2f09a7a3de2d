/*
 * Turns draw lists and canvases into OpenGL ES calls, looking up the textures, meshes and programs
 * that they need. `BeginFrame` starts the counts anew. A list goes through `Upload` before `Draw`,
 * which reads the vertices and matrices uploaded last, so one list must be drawn before the next
 * is uploaded. Canvases and the blur share `flatStream` and set their state through `UseFlat`. The
 * context keeps its state between calls, so texture unit 0 is made active again after the matrices
 * are bound.
 */
#include "host/render/detail/Device.h"

#include "host/core/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <atomic>
#include <thread>

namespace Zembra::inline Host {
namespace {

// Asks the driver for its name, so a context must be current.
bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

Program::Shading ShadingOf(const DrawList::Call& call) {
    // Loose triangles are unlit whatever their material says.
    if (!call.mesh || call.material->shader == Material::Shader::Unlit) return Program::Shading::Unlit;
    return call.material->specular > 0 ? Program::Shading::Glossy : Program::Shading::Matte;
}

// The order stays the same, so that a batch's `first` and `count` hold for the packed vertices
// too.
std::vector<LooseVertex> Packed(const Canvas& canvas) {
    std::vector<LooseVertex> packed;
    packed.reserve(canvas.Vertices().size());
    for (const CanvasVertex& vertex : canvas.Vertices()) {
        packed.push_back({{vertex.position, 0}, vertex.uv, Pixel::Of(vertex.color)});
    }
    return packed;
}

/// The device renders the smaller levels of a camera's picture with a program that it builds on its first use, which
/// costs a software rasteriser a tenth of a second. Levels this small and those of a large picture take the same
/// program; a picture of 2x2 takes another.
void BuildTheMipmapProgram() {
    constexpr int side = 64;
    const TextureHandle scratch;
    glBindTexture(GL_TEXTURE_2D, scratch);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace

Device::Device() : software(IsSoftwareRasteriser()) {
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // The source is added in full, so colours must come multiplied by their alpha: white at half
    // alpha adds 0.5 to half of what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0 + Program::matrixUnit);
    glBindTexture(GL_TEXTURE_2D, matrices);
    // The texture has a single level, and the default filter, which expects mipmaps, would leave
    // it incomplete. Nor can 32-bit floats be relied on to filter linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glActiveTexture(GL_TEXTURE0);
}

void Device::BeginFrame() {
    // The launch's first frame is left alone, so that the game shows as soon as it can, and the next builds what the
    // first scene with a camera's picture would otherwise wait for: at the launch, the loading picture stands
    // meanwhile.
    if (++framesBegun == 2 && software) BuildTheMipmapProgram();
    stats = {};
    textures.DropOrphans();
    meshes.DropOrphans();
    lastSights.DropOrphans();
}

// Decodes the textures of a list on several threads before they are bound. The entries in
// `textures` are all looked up on this thread, and the helpers work only on the ones collected.
void Device::DecodeAhead(const DrawList& list) {
    std::vector<std::pair<GpuTexture*, const Texture*>> due;
    for (const DrawList::Call& call : list.Calls()) {
        const Texture* texture = call.material->mainTexture.get();
        if (!texture) continue;
        GpuTexture& kept = textures[*texture];
        const auto isKept = [&](const auto& entry) { return entry.first == &kept; };
        // A texture that several calls share is listed once, or two threads would decode into the
        // same entry.
        if (kept.WillDecode(*texture) && std::ranges::none_of(due, isKept)) due.emplace_back(&kept, texture);
    }
    // One is decoded as well where it is bound.
    if (due.size() < 2) return;
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        // The shared counter gives an index to one thread only, and a thread that finishes early
        // takes the next.
        for (std::size_t each = next++; each < due.size(); each = next++)
            due[each].first->DecodeAhead(*due[each].second);
    };
    // This thread decodes too, hence one less: 5 textures on 4 hardware threads get 3 helpers. An
    // unknown thread count is reported as 0 and is taken as 2.
    const std::size_t helpers =
        std::min<std::size_t>(due.size(), std::max(std::thread::hardware_concurrency(), 2U)) - 1;
    // Declared after `due` and `next`, so the threads are joined before those go, and everything
    // is decoded on return.
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(decode);
    decode();
}

GpuTexture& Device::Bind(const Texture& texture) {
    GpuTexture& kept = textures[texture];
    kept.Bind(texture, !software);
    return kept;
}

GpuMesh& Device::Bind(const Mesh& mesh) {
    GpuMesh& kept = meshes[mesh];
    kept.Bind(mesh);
    return kept;
}

Program& Device::Use(const Program::Variant& variant) {
    // The program is built when its variant is first asked for; later calls find it in the map.
    Program& program = programs.try_emplace(variant, variant).first->second;
    program.Use();
    return program;
}

void Device::Upload(const DrawList& list) {
    if (!list.LooseVertices().empty()) looseStream.Upload(list.LooseVertices());
    if (list.Matrices().empty()) return;
    std::vector<DrawList::Rows> padded = list.Matrices();
    // Rounds up to whole rows, as the upload reads full ones. If a row held 4 matrices, 9 would
    // take 8 / 4 + 1 = 3 rows, padded to 12.
    const int rows = static_cast<int>(padded.size() - 1) / Program::matricesInRow + 1;
    padded.resize(static_cast<std::size_t>(rows) * Program::matricesInRow);
    glActiveTexture(GL_TEXTURE0 + Program::matrixUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Program::matricesInRow * DrawList::Rows::length(), rows, 0, GL_RGBA,
                 GL_FLOAT, padded.data());
    glActiveTexture(GL_TEXTURE0);
}

void Device::Draw(const DrawList& list, std::span<const DrawList::Call> calls, const Camera& camera) {
    const Mat4 projection = camera.ProjectionMatrix();
    // Lighting is worked out once for each layer that has lit calls, and then shared by them.
    std::map<Layer, Lighting> lightings;
    glEnable(GL_DEPTH_TEST);
    for (const DrawList::Call& call : calls) {
        const Material& material = *call.material;
        Program::Variant variant{ShadingOf(call), material.blend, material.mainTexture != nullptr};
        if (call.mesh) {
            const int influences = Bind(*call.mesh).Influences();
            // With one matrix for the whole mesh there is nothing to weigh between, so the mesh's
            // influences are left out.
            variant.influences = call.matricesEach > 1 ? influences : 0;
            // One instance with several matrices counts as instanced too; only a single matrix in
            // all is `Single`.
            variant.posing =
                call.matricesEach * call.instances > 1 ? Program::Posing::Instanced : Program::Posing::Single;
        }
        if (material.mainTexture) Bind(*material.mainTexture);

        Program& program = Use(variant);
        program.Set("projection", projection);
        program.Set(material);
        if (variant.shading != Program::Shading::Unlit) {
            program.Set(lightings.try_emplace(call.layer, camera, call.layer).first->second);
        }
        Switch(GL_BLEND, material.IsTransparent());
        Switch(GL_CULL_FACE, call.mesh && !material.doubleSided);
        // Transparent surfaces are tested against depth but do not write it, so they do not hide
        // what is drawn behind them later. `Feathered` ones do write it.
        glDepthMask(!material.IsTransparent() || material.blend == Material::Blend::Feathered);
        if (!call.mesh) {
            looseStream.Bind();
            DrawStream(call.first, call.count);
            continue;
        }

        program.Set("singlePose", list.Matrices()[call.firstMatrix]);
        program.Set("firstMatrix", static_cast<int>(call.firstMatrix));
        program.Set("matricesEach", static_cast<int>(call.matricesEach));
        // Mirroring reverses the winding of the triangles; with the usual front face, culling
        // would remove the wrong side.
        glFrontFace(call.mirrored ? GL_CCW : GL_CW);
        // `first` counts indices, while OpenGL takes an offset in bytes: index 6 is byte 24.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.count), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(call.first * sizeof(std::uint32_t)), call.instances);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(call.count / 3) * call.instances;
    }
    // Clearing the depth buffer obeys this mask too, so it must not stay off after a transparent
    // call.
    glDepthMask(true);
}

// Draws from whichever stream is bound, so the caller binds it and the program first.
void Device::DrawStream(std::size_t first, std::size_t count) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(count / 3);
}

Program& Device::UseFlat(const Program::Variant& variant, Vec2 extent) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A blur pass replaces what its target holds; the other flat drawing blends over it.
    Switch(GL_BLEND, variant.shading != Program::Shading::Blur);
    flatStream.Bind();
    Program& program = Use(variant);
    program.Set("projection", glm::ortho(0.0f, extent.x, 0.0f, extent.y));
    // Programs keep their uniforms, so a default material clears what an earlier call with the
    // same variant set.
    program.Set(Material());
    return program;
}

void Device::Draw(const Canvas& canvas, const Surface& surface, PixelRect area) {
    if (canvas.Batches().empty()) return;
    surface.Bind();
    flatStream.Upload(Packed(canvas));
    for (const Canvas::Batch& batch : canvas.Batches()) {
        // A clip is in interface units: on a surface 1920 pixels wide with a screen 960 wide, it
        // is scaled by 2. A batch without one may fill the area.
        const PixelRect clip = batch.clip ? PixelRect::Of(*batch.clip, Vec2(surface.Size()) / Screen::Size()) : area;
        PixelRect{glm::max(clip.min, area.min), glm::min(clip.max, area.max)}.SetAsScissor();
        if (batch.texture) Bind(*batch.texture);
        UseFlat({.textured = batch.texture != nullptr}, Screen::Size());
        DrawStream(batch.first, batch.count);
    }
}

void Device::Blur(const Surface& surface, PixelRect area, const BlurEffect& effect) {
    // The picture is halved twice, and then to the same size in every window, so that the blur is as wide in each.
    constexpr int workingHeight = 180;
    // All of a 1920x1080 surface gives 320x180, by way of 640x360.
    const glm::ivec2 workingSize = area.Size() * workingHeight / surface.Size().y;
    const Surface& half = Fit(blurSurfaces[0], workingSize * 2);
    const Surface* from = &Fit(blurSurfaces[1], workingSize);
    const Surface* to = &Fit(blurSurfaces[2], workingSize);
    surface.CopyTo(&half, area, half.Whole());
    half.CopyTo(from, half.Whole(), from->Whole());

    Canvas cover;
    // Matches the extent of 1 given to `UseFlat`, so the rectangle covers the whole target.
    cover.AddRect(nullptr, {0, 0, 1, 1});
    flatStream.Upload(Packed(cover));
    for (int i = 0; i < effect.iterations; ++i) {
        // In texels the reach grows with each pass, then becomes texture coordinates: a spread of
        // 0.6 gives 0.5, 1.1 and 1.7.
        const Vec2 reach = (0.5f + static_cast<float>(i) * effect.blurSpread) / Vec2(from->Size());
        to->Bind();
        glBindTexture(GL_TEXTURE_2D, from->ColorTexture());
        // Passes the reach along both diagonals.
        UseFlat({.shading = Program::Shading::Blur, .textured = true}, Vec2(1))
            .Set("blurReach", Vec4(reach, reach.x, -reach.y));
        DrawStream(0, cover.Vertices().size());
        // A texture cannot be read while it is drawn into, so the two surfaces take turns. `from`
        // holds the latest picture after the swap, and with no iterations the scaled one.
        std::swap(from, to);
    }
    from->CopyTo(&surface, from->Whole(), area);
}

} // namespace Zembra::inline Host
