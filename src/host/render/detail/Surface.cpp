/*
 * Builds framebuffers from a colour and a depth attachment, binds them for drawing, and copies or
 * reads back their pixels. Both constructors run `AttachDepth` first, because it leaves the new
 * framebuffer bound for the colour attachment that follows. All of it works through the bindings
 * of the current GL context, so a caller must bind its own target again after these calls.
 */
#include "host/render/detail/Surface.h"

namespace Zembra::inline Host {

// Both edges are rounded, not the size, so areas that share an edge neither overlap nor leave a
// gap: an edge at 10.3 with scale 2 falls on pixel 21 for both.
PixelRect PixelRect::Of(Rect area, Vec2 scale) {
    return {glm::round(area.Min() * scale), glm::round(area.Max() * scale)};
}

void BindSmooth(GLuint texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter reads mipmaps and the default wrapping repeats, so both are
    // replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Surface::Surface(glm::ivec2 pixels, int samples) : size(pixels) {
    AttachDepth(samples);
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, sampledColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor);
    } else {
        BindSmooth(color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
}

Surface::Surface(glm::ivec2 pixels, GLuint texture) : size(pixels) {
    AttachDepth(0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Surface::AttachDepth(int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Zero samples gives ordinary storage. Colour and depth must have the same sample count for
    // the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Whole().SetAsViewport();
    Whole().SetAsScissor();
}

void Surface::CopyTo(const Surface* destination, PixelRect from, PixelRect to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination ? GLuint(destination->framebuffer) : 0);
    // A blit is clipped by the scissor rectangle, which may still belong to an earlier draw.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.min.x, from.min.y, from.max.x, from.max.y, to.min.x, to.min.y, to.max.x, to.max.y,
                      GL_COLOR_BUFFER_BIT, from.Size() == to.Size() ? GL_NEAREST : GL_LINEAR);
    glEnable(GL_SCISSOR_TEST);
}

// `glReadPixels` cannot read from a multisampled framebuffer, so this needs a surface made without
// samples. Rows arrive from the bottom up.
Image Surface::Read() const {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Surface& Fit(std::optional<Surface>& slot, glm::ivec2 size, int samples) {
    // Texture storage cannot have a side of zero, so 0 by 300 becomes 1 by 300.
    size = glm::max(size, 1);
    if (!slot || slot->Size() != size) slot.emplace(size, samples);
    return *slot;
}

} // namespace Zembra::inline Host
