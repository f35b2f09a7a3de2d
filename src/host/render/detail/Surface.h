#pragma once

#include "host/render/Image.h"
#include "host/render/detail/Handle.h"

#include <optional>

namespace Zembra::inline Host {

/// A rectangle of pixels, from the lower left corner.
struct PixelRect {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    /// The pixels whose centres lie in `area`, scaled.
    static PixelRect Of(Rect area, Vec2 scale);
    glm::ivec2 Size() const { return glm::max(max - min, 0); }
    void SetAsViewport() const { glViewport(min.x, min.y, Size().x, Size().y); }
    void SetAsScissor() const { glScissor(min.x, min.y, Size().x, Size().y); }
};

/// Binds a texture, smoothly filtered and clamped.
void BindSmooth(GLuint texture);

/// A picture to draw into, in premultiplied colours, with depth.
class Surface {
public:
    /// With `samples`, it is anti-aliased and can only be copied from.
    explicit Surface(glm::ivec2 pixels, int samples = 0);
    /// Draws into a texture that exists already.
    Surface(glm::ivec2 pixels, GLuint texture);

    glm::ivec2 Size() const { return size; }
    PixelRect Whole() const { return {{0, 0}, size}; }
    /// Its picture, unless it has samples or draws into another texture.
    GLuint ColorTexture() const { return color; }

    /// Makes all of it the place to draw.
    void Bind() const;
    /// Stretches an area onto one of `destination`, or of the window. From samples, the two areas must be the same.
    void CopyTo(const Surface* destination, PixelRect from, PixelRect to) const;
    Image Read() const;

private:
    void AttachDepth(int samples);

    glm::ivec2 size;
    FramebufferHandle framebuffer;
    TextureHandle color;
    RenderbufferHandle sampledColor;
    RenderbufferHandle depth;
};

/// The surface in `slot`, made anew unless it has that size.
Surface& Fit(std::optional<Surface>& slot, glm::ivec2 size, int samples = 0);

} // namespace Zembra::inline Host
