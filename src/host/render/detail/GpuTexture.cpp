#include "host/render/detail/GpuTexture.h"

#include "host/render/detail/DecodedImage.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace Zembra::inline Host {
namespace {

constexpr float anisotropy = 4;

std::uint64_t lastVersion = 0;

/// Into the bound texture. The pixels are premultiplied where they are.
void Upload(std::span<Pixel> pixels, glm::ivec2 size, glm::ivec2 corner) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = pixel.a == 0 ? Pixel() : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Upload(Image block, glm::ivec2 corner) {
    Upload(block.pixels, {block.width, block.height}, corner);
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
    if (size == wanted && firstRow >= endRow && texture.stamps.empty()) return;

    if (size != wanted) {
        size = wanted;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(texture, fine);
        if (!texture.image.pixels.empty()) {
            Upload(texture.image, {0, 0});
        } else if (!texture.encoded.empty()) {
            Guard("texture", [&] {
                Upload(DecodedImage(texture.encoded, texture.encodedSource).Pixels(), size, {0, 0});
            });
        }
    } else if (firstRow < endRow) {
        Upload(texture.image.Crop(0, firstRow, size.x, endRow - firstRow), {0, firstRow});
    }
    for (auto& [image, x, y] : std::exchange(texture.stamps, {})) Upload(std::move(image), {x, y});
    Drawn(texture);
}

void GpuTexture::Drawn(const Texture& texture) {
    version = ++lastVersion;
    glBindTexture(GL_TEXTURE_2D, handle);
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Zembra::inline Host
