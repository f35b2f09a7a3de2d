/*
 * Keeps a picture as encoded bytes, as pixels, or as both. Loading reads no more than the size,
 * and `Pixels` decodes on the first call and keeps the result. Changes go to the pixels in memory
 * and widen `changedRows`, which tells the next upload what to send.
 */
#include "host/render/Texture.h"

#include "host/render/Model.h"

#include <stb/stb_image.h>

#include <algorithm>

namespace Zembra::inline Host {

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".png", ".jpg"});
    return file ? FromEncoded(Resources::ReadFile(*file), *file) : Model::Part(path, &Model::textures);
}

std::shared_ptr<Texture> Texture::FromEncoded(std::string bytes, std::string source) {
    auto texture = std::make_shared<Texture>(Image());
    // This reads the header alone, so damage further on comes to light only when the pixels are
    // decoded.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &texture->image.width, &texture->image.height, nullptr)) {
        throw ContentError(source + ": not a PNG or JPEG image");
    }
    texture->encoded = std::move(bytes);
    texture->encodedSource = std::move(source);
    return texture;
}

std::shared_ptr<Texture> Texture::CreateTarget(int width, int height) {
    auto texture = std::make_shared<Texture>(Image());
    texture->image.width = width;
    texture->image.height = height;
    return texture;
}

Texture::Texture(Image content) : image(std::move(content)) {}

std::shared_ptr<Texture> Texture::Copy() const {
    auto copy = std::make_shared<Texture>(*this);
    copy->path.clear();
    return copy;
}

const Image& Texture::Pixels() const {
    if (image.pixels.empty()) image = Decoded();
    return image;
}

void Texture::SetPixels(Image content) {
    image = std::move(content);
    // The old bytes no longer match the picture, and `Decoded` would bring it back from them.
    encoded.clear();
    changedRows = {0, image.height};
}

void Texture::SetPixels(const Image& block, int x, int y) {
    // Decodes first, since the block needs the other pixels around it.
    Pixels();
    image.Paste(block, x, y);
    auto& [first, end] = changedRows;
    // An empty range takes the block's first row, not its own. Rows 10 to 20 and a block of 5 rows
    // at 30 give 10 to 35, with the unchanged rows between.
    first = first < end ? std::min(first, y) : y;
    end = std::max(end, y + block.height);
}

Image Texture::Decoded() const {
    return encoded.empty() ? Image(image.width, image.height) : Image::Decode(encoded, encodedSource);
}

} // namespace Zembra::inline Host
