/*
 * Decodes a whole picture at once into four channels a pixel, whatever the file holds, and throws
 * when the decoder gives nothing back.
 */
#include "host/render/detail/DecodedImage.h"

#include "host/core/Faults.h"

#include <stb/stb_image.h>

namespace Zembra::inline Host {

DecodedImage::DecodedImage(std::string_view bytes, const std::string& source) : buffer(nullptr, stbi_image_free) {
    // The setting belongs to the calling thread, so it is made here for whichever thread decodes.
    stbi_set_flip_vertically_on_load_thread(true);
    buffer.reset(reinterpret_cast<Pixel*>(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                                static_cast<int>(bytes.size()), &size.x, &size.y,
                                                                nullptr, sizeof(Pixel))));
    if (!buffer) throw ContentError(source + ": the image is damaged");
}

} // namespace Zembra::inline Host
