/*
 * Packs sprites and glyphs into large shared textures when they are first asked for, and remembers
 * where each one lies. A lookup that finds no entry decodes or renders the image, and Pack stamps
 * it with a rim into the first page that has room. Tidy must clear the pages and the remembered
 * patches together, because the patches point at places that will be filled anew.
 */
#include "host/ui/Pages.h"

#include "host/scene/SceneLoader.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Zembra::inline Host {
namespace {

constexpr int pageSize = 2048;
constexpr std::size_t mostPages = 6;
constexpr Pixel opaqueWhite{255, 255, 255, 255};

/// The mean of a square of pixels, in which each colour counts by its alpha. The image's edge repeats outwards.
Pixel Mean(const Image& image, int left, int bottom, int side) {
    glm::ivec4 sum{0};
    for (int y = bottom; y < bottom + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Pixel pixel = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            // The fourth part sums the alphas alone. One opaque red pixel among three clear ones
            // gives full red with an alpha of 255 / 4 = 63, not a darkened red.
            sum += glm::ivec4(pixel.r, pixel.g, pixel.b, 1) * int{pixel.a};
        }
    }
    // Clear pixels have no colour to weigh, and the division below would be by 0.
    if (sum.a == 0) return {};
    const glm::u8vec4 mean(glm::ivec3(sum) / sum.a, sum.a / (side * side));
    return {mean.r, mean.g, mean.b, mean.a};
}

Image Halved(const Image& image) {
    // Odd sides round up: 5 pixels become 3, the last made from the repeated edge.
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) half.At(x, y) = Mean(image, 2 * x, 2 * y, 2);
    }
    return half;
}

/// Readies an image for filtering: a rim of one pixel repeats its edge.
Image Rimmed(const Image& image) {
    Image rimmed(image.width + 2, image.height + 2);
    for (int y = -1; y <= image.height; ++y) {
        for (int x = -1; x <= image.width; ++x) {
            rimmed.At(x + 1, y + 1) = image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
    return rimmed;
}

/// White, with a clear margin of one pixel.
Image ImageOf(const GlyphBitmap& bitmap) {
    // The margin is white rather than black, so that filtering does not darken the glyph's edge.
    Image image(bitmap.width + 2, bitmap.height + 2, {255, 255, 255, 0});
    auto coverage = bitmap.coverage.begin();
    // The first row of the coverage goes to the highest y, and the rest follow downwards.
    for (int y = bitmap.height; y > 0; --y) {
        for (int x = 1; x <= bitmap.width; ++x) image.At(x, y).a = *coverage++;
    }
    return image;
}

} // namespace

// The packer keeps pointers into `nodes` and into itself, so a page must not be moved or copied.
// That is why `pages` holds pointers.
struct Pages::Page {
    std::shared_ptr<Texture> texture = Texture::CreateTarget(pageSize, pageSize);
    std::vector<stbrp_node> nodes{pageSize};
    stbrp_context packer{};

    Page() {
        texture->hasMipmaps = false;
        Empty();
    }

    void Empty() { stbrp_init_target(&packer, pageSize, pageSize, nodes.data(), pageSize); }

    std::optional<Patch> Take(const Image& rimmed) {
        stbrp_rect place{};
        place.w = rimmed.width;
        place.h = rimmed.height;
        if (stbrp_pack_rects(&packer, &place, 1) == 0) return std::nullopt;
        texture->Stamp(rimmed, place.x, place.y);
        // Leaves out the rim: a place 34 wide at x = 100 yields 32 pixels from 101 on.
        const Vec4 uv = Vec4(place.x + 1, place.y + 1, place.w - 2, place.h - 2) / float{pageSize};
        return Patch{texture, {uv.x, uv.y, uv.z, uv.w}};
    }
};

Pages::Pages() = default;
Pages::~Pages() = default;

Patch Pages::Pack(const Image& image) {
    // Backdrops would crowd everything else out.
    if (std::max(image.width, image.height) > pageSize - 2 || image.width * image.height > pageSize * pageSize / 8) {
        // The limit is 524288 pixels, so 1024 by 512 still goes on a page. A larger image gets a
        // texture of its own, without a rim.
        return {std::make_shared<Texture>(image), {0, 0, 1, 1}};
    }
    const Image rimmed = Rimmed(image);
    for (const std::unique_ptr<Page>& page : pages) {
        if (const std::optional<Patch> patch = page->Take(rimmed)) return *patch;
    }
    // An empty page has room for whatever passed the limit above, whose sides are at most 2048
    // with the rim, so there is a value.
    return pages.emplace_back(std::make_unique<Page>())->Take(rimmed).value();
}

const Patch& Pages::SpritePatch(const AtlasSprite& sprite, int halvings) {
    // The entry is made before decoding. If that fails, its empty patch stays, and later calls
    // return it without another try.
    const auto [entry, isNew] = sprites[sprite.file].try_emplace(halvings);
    Patch& patch = entry->second;
    if (!isNew) return patch;
    Guard("sprite", [&] {
        Image image = Image::Decode(Resources::ReadFile(sprite.file), sprite.file);
        for (int i = 0; i < halvings; ++i) image = Halved(image);
        patch = Pack(image);
    });
    return patch;
}

const Pages::Glyph& Pages::GlyphPatch(const Font& font, const GlyphKey& key) {
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    // Turns steps back into pixels: a size of 82 is 20.5.
    const Vec3 pixels = Vec3(key.size, key.outline, key.shift) / float{stepsPerPixel};
    const GlyphBitmap bitmap = font.Render(key.character, pixels.x, pixels.y, pixels.z);
    const Image image = ImageOf(bitmap);
    // Allows for the margin: a bitmap with its top at 10 and 12 rows reaches down to -2, and its
    // image to -3.
    const Vec4 place(bitmap.left - 1, bitmap.top + 1 - image.height, image.width, image.height);
    return entry->second = {Pack(image), {place.x, place.y, place.z, place.w}};
}

const Patch& Pages::White() {
    if (!white.texture) white = Pack(Image(1, 1, opaqueWhite));
    return white;
}

void Pages::Tidy() {
    const bool isNewScene = std::exchange(scene, SceneLoader::CurrentName()) != SceneLoader::CurrentName();
    if (!isNewScene && pages.size() <= mostPages) return;
    // One is always needed, and a new one is dear.
    if (!pages.empty()) {
        pages.resize(1);
        // Only the packer forgets; old pixels stay until stamped over. Each new image brings its
        // own rim, so they do not show through at its edge.
        pages.front()->Empty();
    }
    sprites.clear();
    glyphs.clear();
    white = {};
}

} // namespace Zembra::inline Host
