/*
 * Turns a block's record into text and back, and pastes pixels into a target. The pasting
 * overloads differ in where the pixels come from, and each ends in the target's `SetPixels`.
 */
#include "framework/Materials/Textures/TextureHelper.h"

#include "framework/CS/Invariant.h"

#include <fmt/core.h>

namespace Zembra::inline Materials::TextureHelper {

void TextureInfo::FromString(const std::string& text) {
    constexpr std::size_t partCount = 5;
    const std::vector<std::string> parts = Invariant::Split(text, ',');
    // A path must hold no comma, as it would make a sixth part and the text would be ignored.
    if (parts.size() != partCount) return;

    const auto number = [&](std::size_t part) {
        const std::optional<int> value = Invariant::ParseInt(parts[part]);
        if (!value) throw ContentError("not a texture block: " + text);
        return *value;
    };
    // The right side is complete before anything is assigned, so a bad number throws with the
    // fields unchanged.
    std::tie(path, x, y, blockWidth, blockHeight) = std::tuple(parts[0], number(1), number(2), number(3), number(4));
}

std::string TextureInfo::ToString() const {
    return fmt::format("{},{},{},{},{}", path, x, y, blockWidth, blockHeight);
}

void replaceTexture(Texture& target, const std::string& path, int x, int y) {
    replaceTexture(target, *Resources::Require<Texture>(path), x, y);
}

void replaceTexture(Texture& target, const Texture& source, int x, int y) {
    target.SetPixels(source.Pixels(), x, y);
}

void replaceTexture(Texture& target, const Texture& source, int targetX, int targetY, int sourceX, int sourceY,
                    int width, int height) {
    target.SetPixels(source.Pixels().Crop(sourceX, sourceY, width, height), targetX, targetY);
}

void replaceTexture(Texture& target, const std::vector<Pixel>& block, int x, int y, int width, int height) {
    // Negative sides are refused first, since -2 * -3 would pass as 6. The product is taken in 64
    // bits because 65536 * 65536 does not fit in 32. `copy_n` itself checks no bounds.
    if (width < 0 || height < 0 || std::ssize(block) < std::int64_t{width} * height) {
        throw std::out_of_range("the block has too few pixels");
    }
    Image image(width, height);
    std::copy_n(block.begin(), image.pixels.size(), image.pixels.begin());
    target.SetPixels(image, x, y);
}

} // namespace Zembra::inline Materials::TextureHelper
