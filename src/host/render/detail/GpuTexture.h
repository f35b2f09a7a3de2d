#pragma once

#include "host/render/Texture.h"
#include "host/render/detail/DecodedImage.h"
#include "host/render/detail/Surface.h"

#include <optional>

namespace Zembra::inline Host {

/// The device's copy of a texture, in premultiplied colours so that filtering leaves no dark fringes.
class GpuTexture {
public:
    /// Binds it, having uploaded what has changed. `fine` asks for the best filtering in place of the fastest.
    void Bind(const Texture& texture, bool fine);

    /// Whether `Bind` would decode the texture's file.
    bool WillDecode(const Texture& texture) const;
    /// Decodes the file ahead of `Bind`, on any thread, while nothing else touches this copy. A damaged file is left
    /// for `Bind` to find.
    void DecodeAhead(const Texture& texture);

    /// A surface that draws into it; call `Drawn` afterwards.
    Surface OpenSurface() const { return {size, handle}; }
    void Drawn(const Texture& texture);

    /// Differs from that of every other texture, and after every change.
    std::uint64_t Version() const { return version; }

private:
    void Changed();

    TextureHandle handle;
    std::optional<DecodedImage> decoded;
    glm::ivec2 size{0};
    std::uint64_t version = 0;
};

} // namespace Zembra::inline Host
