/*
 * Finds one scale at which all the distinct textures fit into the atlas, then paints them there
 * and answers their places as shares of its size. The textures themselves keep their pixels.
 */
#include "host/render/TexturePacking.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace Zembra::inline Host {
namespace {

using Textures = std::vector<std::shared_ptr<Texture>>;

/// In pixels, parallel to `textures`.
std::vector<stbrp_rect> FindPlaces(const Texture& atlas, const Textures& textures) {
    // A texture takes at least one pixel, so more textures than pixels would never fit and the
    // loop below would not end.
    if (std::ssize(textures) > atlas.Width() * atlas.Height()) throw std::length_error("too many textures to pack");
    std::vector<stbrp_node> nodes(atlas.Width());
    for (int halvings = 0;; ++halvings) {
        std::vector<stbrp_rect> places;
        for (const auto& texture : textures) {
            // After two halvings 300x200 takes 75x50, and a side stops at 1.
            places.push_back(
                {.w = std::max(1, texture->Width() >> halvings), .h = std::max(1, texture->Height() >> halvings)});
        }
        stbrp_context packer;
        // As many nodes as the atlas is wide, so that the packer cannot run out of them. It starts
        // afresh for each scale.
        stbrp_init_target(&packer, atlas.Width(), atlas.Height(), nodes.data(), atlas.Width());
        if (stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size()))) return places;
    }
}

} // namespace

std::vector<Rect> PackTextures(Texture& atlas, const Textures& textures) {
    Textures distinct;
    for (const auto& texture : textures) {
        if (texture && std::ranges::count(distinct, texture) == 0) distinct.push_back(texture);
    }

    // The packer leaves the rectangles in the order given, so `places[i]` belongs to
    // `distinct[i]`.
    const std::vector<stbrp_rect> places = FindPlaces(atlas, distinct);
    const Vec2 pixel = 1.0f / Vec2(atlas.Width(), atlas.Height());
    std::vector<Rect> rects(textures.size());
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        const stbrp_rect& place = places[i];
        atlas.SetPixels(distinct[i]->Pixels().Resized(place.w, place.h), place.x, place.y);
        for (std::size_t k = 0; k < textures.size(); ++k) {
            if (textures[k] != distinct[i]) continue;
            // In an atlas 256 wide, a place at x = 64 begins at 0.25.
            rects[k] = {place.x * pixel.x, place.y * pixel.y, place.w * pixel.x, place.h * pixel.y};
        }
    }
    return rects;
}

} // namespace Zembra::inline Host
