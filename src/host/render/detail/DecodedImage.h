#pragma once

#include "host/render/Image.h"

#include <memory>
#include <span>

namespace Zembra::inline Host {

/// The pixels of a PNG or a JPEG, bottom row first, left in the decoder's own buffer: a copy of a large picture costs
/// more than decoding it.
class DecodedImage {
public:
    /// Throws `ContentError`, naming `source`.
    DecodedImage(std::string_view bytes, const std::string& source);

    glm::ivec2 Size() const { return size; }
    std::span<Pixel> Pixels() const { return {buffer.get(), static_cast<std::size_t>(size.x) * size.y}; }

private:
    glm::ivec2 size;
    std::unique_ptr<Pixel, void (*)(void*)> buffer;
};

} // namespace Zembra::inline Host
