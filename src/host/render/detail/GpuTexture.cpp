#include "host/render/detail/GpuTexture.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zembra::inline Host {
namespace {

constexpr float anisotropy = 4;

std::uint64_t lastVersion = 0;

/// Scales each colour by its alpha, so that filtering leaves no dark fringes.
void Premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](int channel) {
            return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = pixel.a == 0 ? Pixel() : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

/// Into the bound texture. The pixels are premultiplied where they are.
void Upload(std::span<Pixel> pixels, glm::ivec2 size, glm::ivec2 corner) {
    Premultiply(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

/// Where a pixel of a level half as large samples the one above it: the two nearest columns or rows, and the weight
/// of the second. An even side gives the mean of a pair; an odd one is spread as a linear filter spreads it.
struct Taps {
    int first, second;
    float weight;

    static Taps Of(int place, int from, int to) {
        const float centre = (static_cast<float>(place) + 0.5f) * static_cast<float>(from) / static_cast<float>(to);
        const float left = std::max(centre - 0.5f, 0.0f);
        const int first = std::min(static_cast<int>(left), from - 1);
        return {first, std::min(first + 1, from - 1), left - static_cast<float>(first)};
    }
};

/// Each pixel the mean of four, rounded, for a level whose sides are even.
std::vector<Pixel> Quartered(std::span<const Pixel> level, glm::ivec2 size) {
    const auto width = static_cast<std::size_t>(size.x);
    std::vector<Pixel> smaller(level.size() / 4);
    Pixel* out = smaller.data();
    for (std::size_t row = 0; row < level.size(); row += 2 * width) {
        const Pixel* lower = &level[row];
        const Pixel* upper = lower + width;
        for (std::size_t x = 0; x < width; x += 2) {
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum = lower[x].*channel + lower[x + 1].*channel + upper[x].*channel + upper[x + 1].*channel;
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return smaller;
}

/// The next smaller level of a mipmap, each side halved and at least 1.
std::vector<Pixel> Halved(std::span<const Pixel> level, glm::ivec2 size, glm::ivec2 half) {
    if (size == half * 2) return Quartered(level, size);
    std::vector<Taps> columns(static_cast<std::size_t>(half.x));
    for (int x = 0; x < half.x; ++x) columns[static_cast<std::size_t>(x)] = Taps::Of(x, size.x, half.x);
    std::vector<Pixel> smaller(static_cast<std::size_t>(half.x) * static_cast<std::size_t>(half.y));
    for (int y = 0; y < half.y; ++y) {
        const Taps rows = Taps::Of(y, size.y, half.y);
        const Pixel* lower = &level[static_cast<std::size_t>(rows.first) * static_cast<std::size_t>(size.x)];
        const Pixel* upper = &level[static_cast<std::size_t>(rows.second) * static_cast<std::size_t>(size.x)];
        Pixel* out = &smaller[static_cast<std::size_t>(y) * static_cast<std::size_t>(half.x)];
        for (const Taps& column : columns) {
            const auto mix = [&](std::uint8_t Pixel::*channel) {
                const auto across = [&](const Pixel* row) {
                    return std::lerp(static_cast<float>(row[column.first].*channel),
                                     static_cast<float>(row[column.second].*channel), column.weight);
                };
                return static_cast<std::uint8_t>(std::lerp(across(lower), across(upper), rows.weight) + 0.5f);
            };
            *out++ = {mix(&Pixel::r), mix(&Pixel::g), mix(&Pixel::b), mix(&Pixel::a)};
        }
    }
    return smaller;
}

/// Every level below the first of the bound texture, made on the processor from the first, which is premultiplied.
/// The device's own way renders each level, and its first use costs a software rasteriser more than all this.
void UploadMipmaps(std::span<const Pixel> first, glm::ivec2 size) {
    std::vector<Pixel> level;
    for (int index = 1; size != glm::ivec2(1); ++index) {
        const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
        level = Halved(index == 1 ? first : std::span<const Pixel>(level), size, half);
        size = half;
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

/// The whole of the first level, and the others where the texture has them.
void UploadWhole(const Texture& texture, std::span<Pixel> pixels, glm::ivec2 size) {
    Upload(pixels, size, {0, 0});
    if (texture.hasMipmaps) UploadMipmaps(pixels, size);
}

void Upload(Image block, glm::ivec2 corner) {
    Upload(block.pixels, {block.width, block.height}, corner);
}

void UploadWhole(const Texture& texture, Image whole) {
    UploadWhole(texture, whole.pixels, {whole.width, whole.height});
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

    // A whole picture comes with its smaller levels; a part of one, or a picture on the device alone, has the device
    // make them.
    bool isWhole = false;
    if (size != wanted) {
        size = wanted;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(texture, fine);
        if (!texture.image.pixels.empty()) {
            UploadWhole(texture, texture.image);
            isWhole = true;
        } else if (!texture.encoded.empty()) {
            Guard("texture", [&] {
                if (!decoded) decoded.emplace(texture.encoded, texture.encodedSource);
                UploadWhole(texture, decoded->Pixels(), size);
                isWhole = true;
            });
            decoded.reset();
        }
    } else if (firstRow < endRow) {
        Upload(texture.image.Crop(0, firstRow, size.x, endRow - firstRow), {0, firstRow});
    }
    isWhole &= texture.stamps.empty();
    for (auto& [image, x, y] : std::exchange(texture.stamps, {})) Upload(std::move(image), {x, y});
    isWhole ? Changed() : Drawn(texture);
}

bool GpuTexture::WillDecode(const Texture& texture) const {
    const glm::ivec2 wanted(texture.Width(), texture.Height());
    return size != wanted && texture.image.pixels.empty() && !texture.encoded.empty() && !decoded;
}

void GpuTexture::DecodeAhead(const Texture& texture) {
    try {
        decoded.emplace(texture.encoded, texture.encodedSource);
    } catch (const ContentError&) {
        decoded.reset();
    }
}

void GpuTexture::Changed() {
    version = ++lastVersion;
}

void GpuTexture::Drawn(const Texture& texture) {
    Changed();
    glBindTexture(GL_TEXTURE_2D, handle);
    if (texture.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Zembra::inline Host
