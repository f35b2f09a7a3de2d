#pragma once

#include "host/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zembra::inline Host {

/// A colour in 8 bits a channel, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel Of(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the lower left corner.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows, Pixel fill = {});

    /// Reads a PNG or a JPEG. Throws `ContentError`, naming `source`.
    static Image Decode(std::string_view bytes, const std::string& source);
    std::string EncodePng() const;
    /// Throws `std::runtime_error`, naming the file.
    void SavePng(const std::string& file) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// These two throw `std::out_of_range`, and change nothing, unless the whole block lies inside this image.
    Image Crop(int x, int y, int columns, int rows) const;
    void Paste(const Image& block, int x, int y);

    /// Turns it upside down, as files and window systems want it.
    void FlipRows();
    /// A copy of another size, filtered bilinearly.
    Image Resized(int columns, int rows) const;
};

} // namespace Zembra::inline Host
