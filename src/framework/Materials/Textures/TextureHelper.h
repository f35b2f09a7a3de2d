#pragma once

#include "framework/Datas/Sqlites/Orm/Column/IColumnParser.h"
#include "host/render/Texture.h"

/// Pastes blocks of pixels into a texture. Places are those of a block's lower left corner; a block that does not fit
/// throws `std::out_of_range` and changes nothing.
namespace Zembra::inline Materials::TextureHelper {

/// A block and its place. Its text is the five values joined by ",".
struct TextureInfo : IColumnParser {
    std::string path;
    int x = 0, y = 0;
    int blockWidth = 0, blockHeight = 0;

    /// A text of any other number of parts changes nothing. Throws `ContentError` for a part that is no number.
    void FromString(const std::string& text) override;
    std::string ToString() const override;
};

/// Throws `ContentError` when there is no such texture.
void replaceTexture(Texture& target, const std::string& path, int x, int y);
void replaceTexture(Texture& target, const Texture& source, int x, int y);
void replaceTexture(Texture& target, const Texture& source, int targetX, int targetY, int sourceX, int sourceY,
                    int width, int height);
/// `block` holds the pixels row by row.
void replaceTexture(Texture& target, const std::vector<Pixel>& block, int x, int y, int width, int height);
/// Does nothing: `TextureManager::Set` pastes by a `TextureInfo`.
inline void replaceTexture(Texture&, const TextureInfo&) {}

} // namespace Zembra::inline Materials::TextureHelper
