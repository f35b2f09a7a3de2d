#include "host/render/detail/GpuTexture.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace Zembra::inline Host {
namespace {

constexpr float anisotropy = 4;

std::uint64_t lastVersion = 0;

Image Premultiplied(Image image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return image;
}

void SetSampling(const Texture& texture, bool fine) {
    const GLint mipmapFilter = fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.hasMipmaps ? mipmapFilter : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (fine && std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "texture_filter_anisotropic")) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
}

} // namespace

void GpuTexture::Bind(const Texture& texture, bool fine) {
    glBindTexture(GL_TEXTURE_2D, handle);
    const auto [firstRow, endRow] = std::exchange(texture.changedRows, {});
    const glm::ivec2 wanted(texture.Width(), texture.Height());
    if (size != wanted) {
        size = wanted;
        Image image(size.x, size.y);
        Guard("texture",
              [&] { image = Premultiplied(texture.image.pixels.empty() ? texture.Decoded() : texture.image); });
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        SetSampling(texture, fine);
        Drawn(texture);
    } else if (firstRow < endRow) {
        const Image rows = Premultiplied(texture.image.Crop(0, firstRow, size.x, endRow - firstRow));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.pixels.data());
        Drawn(texture);
    }
}

void GpuTexture::Drawn(const Texture& texture) {
    version = ++lastVersion;
    glBindTexture(GL_TEXTURE_2D, handle);
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Zembra::inline Host
