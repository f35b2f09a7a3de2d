#pragma once

#include "host/render/Canvas.h"
#include "host/render/Renderer.h"
#include "host/render/detail/GpuMesh.h"
#include "host/render/detail/GpuTexture.h"
#include "host/render/detail/Program.h"

namespace Zembra::inline Host {

/// What the device keeps for each of some resources, for as long as they live.
template <class Kept>
class Companions {
public:
    Kept& operator[](const Tracked& resource) { return entries[resource.AliveFlag()]; }
    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return !*entry.first; });
    }

private:
    std::map<std::shared_ptr<bool>, Kept> entries;
};

/// Issues the draw calls, into whatever surface is bound, and owns all that lives in one OpenGL context.
class Device {
public:
    Device();

    /// Whether the processor does the drawing, so that every sample counts.
    bool IsSoftware() const { return software; }

    /// Resets `stats`, and frees what was kept for resources that are gone.
    void BeginFrame();

    /// Hands over a list's matrices and loose vertices, for `Draw` of its calls.
    void Upload(const DrawList& list);
    void Draw(const DrawList& list, std::span<const DrawList::Call> calls, const Camera& camera);
    /// Draws over the whole of `surface`, which stands for the screen, but changes only `area`.
    void Draw(const Canvas& canvas, const Surface& surface, PixelRect area);
    /// Blurs an area of a surface that has no samples.
    void Blur(const Surface& surface, PixelRect area, const BlurEffect& effect);

    /// Decodes at once, side by side, the files of the pictures that the list's calls will upload: a scene's first
    /// frame would otherwise decode them one after another.
    void DecodeAhead(const DrawList& list);

    /// These two bind the resource, uploading it first where needed.
    GpuTexture& Bind(const Texture& texture);
    GpuMesh& Bind(const Mesh& mesh);

    /// Everything on which a target's picture depends.
    struct Sight {
        std::vector<std::uint64_t> exact;
        std::vector<float> approximate;
    };
    Companions<Sight> lastSights;

    std::optional<Surface> frame;        ///< The last frame's picture.
    std::optional<Surface> sampledFrame; ///< Where that is drawn first when it is anti-aliased.
    FrameStats stats;

private:
    Program& Use(const Program::Variant& variant);
    /// Prepares for 2D triangles from the stream, in units of which `extent` fill the viewport.
    Program& UseFlat(const Program::Variant& variant, Vec2 extent);
    void DrawStream(std::size_t first, std::size_t count);

    bool software;
    int framesBegun = 0;
    std::map<Program::Variant, Program> programs;
    Companions<GpuTexture> textures;
    Companions<GpuMesh> meshes;
    TextureHandle matrices;
    VertexStream looseStream;
    VertexStream flatStream;
    std::array<std::optional<Surface>, 3> blurSurfaces;
};

} // namespace Zembra::inline Host
