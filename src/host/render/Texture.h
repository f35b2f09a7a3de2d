#pragma once

#include "host/core/Ref.h"
#include "host/render/Image.h"
#include "host/resources/Resources.h"

#include <utility>

namespace Zembra::inline Host {

/// A picture to draw with. Pixel (0, 0) and texture coordinate (0, 0) are its lower left corner.
/// A file is decoded only when it is drawn or its pixels are asked for.
class Texture : public Resource, public Tracked {
public:
    /// A .png or .jpg file, or a model's image: "Models/boxer#0".
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// From the bytes of a PNG or a JPEG. Throws `ContentError`, naming `source`.
    static std::shared_ptr<Texture> FromEncoded(std::string bytes, std::string source);
    /// One that lives on the graphics device alone, for a `Camera` to draw into or for `Stamp`. What is put there does
    /// not show in `Pixels`, and the rest of it is undefined.
    static std::shared_ptr<Texture> CreateTarget(int width, int height);

    explicit Texture(Image content);

    /// A texture of its own with the same pixels.
    std::shared_ptr<Texture> Copy() const;

    int Width() const { return image.width; }
    int Height() const { return image.height; }

    const Image& Pixels() const;
    /// Replaces all pixels; the size may change.
    void SetPixels(Image content);
    /// Replaces a block, as `Image::Paste` does.
    void SetPixels(const Image& block, int x, int y);
    /// Replaces a block on the graphics device alone, which spares a target its copy in memory.
    void Stamp(Image block, int x, int y) { stamps.push_back({std::move(block), x, y}); }

    /// These two must be set before it is first drawn.
    bool hasMipmaps = true;
    bool repeats = false; ///< Whether it tiles beyond 0..1; a model's own images do.

private:
    friend class GpuTexture;

    struct Block {
        Image image;
        int x, y;
    };

    /// The pixels that it started with.
    Image Decoded() const;

    mutable Image image; ///< Without pixels until they are needed.
    std::string encoded;
    std::string encodedSource;
    /// The first row, and the one past the last, that have changed since the last upload.
    mutable std::pair<int, int> changedRows;
    mutable std::vector<Block> stamps; ///< Those not yet uploaded.
};

} // namespace Zembra::inline Host
