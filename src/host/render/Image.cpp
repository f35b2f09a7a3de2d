/*
 * Converts pixel grids to and from files, and copies, flips and resizes them. Memory holds the
 * bottom row first while PNG starts at the top, so `EncodePng` turns over a copy and leaves the
 * image alone; `SavePng` writes that result. `Crop` and `Paste` both go through `RequireInside`
 * before they copy a pixel.
 */
#include "host/render/Image.h"

#include "host/render/detail/DecodedImage.h"

#include <fmt/format.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>

namespace Zembra::inline Host {
namespace {

constexpr int channels = sizeof(Pixel);

void RequireInside(const Image& image, int x, int y, int columns, int rows) {
    // Subtracting from the image's size avoids `x + columns`, which could overflow. An empty block
    // at the far edge passes.
    if (x < 0 || y < 0 || columns < 0 || rows < 0 || columns > image.width - x || rows > image.height - y) {
        throw std::out_of_range(fmt::format("a block of {}x{} at ({}, {}) lies outside an image of {}x{}", columns,
                                            rows, x, y, image.width, image.height));
    }
}

} // namespace

Pixel Pixel::Of(Color color) {
    // The cast cuts off decimals, so adding 0.5 rounds: 0.5 becomes 128, and 1 still ends at 255.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

Image Image::Decode(std::string_view bytes, const std::string& source) {
    const DecodedImage decoded(bytes, source);
    Image image;
    image.width = decoded.Size().x;
    image.height = decoded.Size().y;
    image.pixels.assign(decoded.Pixels().begin(), decoded.Pixels().end());
    return image;
}

std::string Image::EncodePng() const {
    Image flipped = *this;
    flipped.FlipRows();
    std::string bytes;
    // stb takes a plain function pointer, so the lambda captures nothing and receives the string
    // as its first argument.
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, channels, flipped.pixels.data(), width * channels);
    return bytes;
}

void Image::SavePng(const std::string& file) const {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out write errors while they can still be checked; the stream's destructor
    // would swallow them. A file that did not open fails here too.
    if (!(stream << EncodePng() << std::flush)) throw std::runtime_error("cannot write " + file);
}

Image Image::Crop(int x, int y, int columns, int rows) const {
    RequireInside(*this, x, y, columns, rows);
    Image block(columns, rows);
    for (int row = 0; row < rows; ++row) {
        // In an image 10 wide, a block at (2, 3) starts at pixel 3 * 10 + 2 = 32.
        std::copy_n(pixels.begin() + (y + row) * width + x, columns, block.pixels.begin() + row * columns);
    }
    return block;
}

void Image::Paste(const Image& block, int x, int y) {
    RequireInside(*this, x, y, block.width, block.height);
    for (int row = 0; row < block.height; ++row) {
        std::copy_n(block.pixels.begin() + row * block.width, block.width, pixels.begin() + (y + row) * width + x);
    }
}

void Image::FlipRows() {
    // `At(0, y + 1)` serves as the end of row y. With five rows, 0 swaps with 4 and 1 with 3, and
    // the middle one stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y + 1), &At(0, height - 1 - y));
}

Image Image::Resized(int columns, int rows) const {
    constexpr int alphaChannel = 3;
    Image resized(columns, rows);
    // `front` needs at least one pixel on both sides; an empty source gives a blank image of the
    // new size.
    if (pixels.empty() || resized.pixels.empty()) return resized;
    // Naming the alpha channel makes stb weight colours by alpha, so that hidden colours of clear
    // pixels do not bleed into edges. Strides of 0 mean rows without gaps.
    stbir_resize_uint8_generic(&pixels.front().r, width, height, 0, &resized.pixels.front().r, columns, rows, 0,
                               channels, alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_TRIANGLE,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}

} // namespace Zembra::inline Host
