#pragma once

#include "host/core/Scoped.h"
#include "host/core/Signal.h"
#include "host/render/Texture.h"

#include <array>
#include <optional>
#include <span>

namespace Zembra::inline Host {

class Camera;

struct CanvasVertex {
    Vec2 position{0}; ///< In interface units from the screen's lower left corner.
    Vec2 uv{0};
    Color color; ///< Multiplies the texture.
};

/// Flat, alpha-blended triangles of either winding, drawn in the order added.
/// Neighbours with the same texture and clip cost one draw call together.
class Canvas {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::size_t first = 0; ///< Index into `Vertices`.
        std::size_t count = 0;
    };

    /// Limits what is added from now on to a rectangle of the screen.
    void SetClip(std::optional<Rect> rectangle) { clip = rectangle; }

    /// Three vertices for each triangle. A null texture is white.
    void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> triangles);
    /// Four vertices for each quad, in order around it.
    void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const CanvasVertex> corners);
    void AddRect(const std::shared_ptr<Texture>& texture, Rect area, Color color = {}, Rect uv = {0, 0, 1, 1});

    const std::vector<CanvasVertex>& Vertices() const { return vertices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    std::optional<Rect> clip;
    std::vector<CanvasVertex> vertices;
    std::vector<Batch> batches;
};

/// Where 2D drawing joins a frame: `Scoped<CanvasPainters>()`. A painter changes no game state.
struct CanvasPainters {
    /// Raised for each camera that draws to the screen; the canvas lies over that camera's models.
    Signal<const Camera&, Canvas&> camera;
    /// Raised after the last camera.
    Signal<Canvas&> overlay;
};

} // namespace Zembra::inline Host
