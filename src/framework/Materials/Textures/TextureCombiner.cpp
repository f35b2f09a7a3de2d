/*
 * Collects the main textures of the listed objects, packs them into one atlas and gives the
 * objects copied materials that show their part of it. The texture list, the rectangles and the
 * walk over objects and materials share one order, so an index means the same slot in each. If
 * packing made a texture smaller than its source, the source is shrunk and the packing runs a
 * second time.
 */
#include "framework/Materials/Textures/TextureCombiner.h"

#include "framework/Devs/Dev.h"
#include "framework/Materials/Textures/TextureHelper.h"
#include "host/render/TexturePacking.h"

#include <cmath>

namespace Zembra::inline Materials {
namespace {
const Registered<TextureCombiner> registered;
}

void TextureCombiner::OnStart() {
    const Textures textures = GetTextures(gameObjects);
    const std::vector<Rect> rects = PackAndSetTextures(gameObjects, textures);
    CheckSize(*combined2Texture, gameObjects, rects, textures);
}

TextureCombiner::Textures TextureCombiner::GetTextures(const Objects& objects) {
    Textures textures;
    for (const Ref<SceneObject>& object : objects) {
        for (const auto& material : object->GetComponent<MeshRenderer>()->materials) {
            // A null entry keeps the place of a material without texture, so that later indices
            // still fit.
            textures.push_back(material ? material->mainTexture : nullptr);
        }
    }
    return textures;
}

std::vector<Rect> TextureCombiner::PackAndSetTextures(const Objects& objects, const Textures& textures) {
    combined2Texture = std::make_shared<Texture>(Image(textureSize, textureSize));
    const std::vector<Rect> rects = PackTextures(*combined2Texture, textures);

    std::size_t next = 0;
    for (const Ref<SceneObject>& object : objects) {
        for (std::shared_ptr<Material>& material : object->GetComponent<MeshRenderer>()->materials) {
            // Counts skipped materials too, in step with `GetTextures`.
            const std::size_t index = next++;
            if (!textures.at(index)) continue;
            // The copy keeps other users of the material from being switched to the atlas.
            material = material->Copy();
            material->mainTexture = combined2Texture;
            material->textureScale = rects[index].Size();
            material->textureOffset = rects[index].Min();
        }
    }
    return rects;
}

void TextureCombiner::CheckSize(const Texture& atlas, const Objects& objects, const std::vector<Rect>& rects,
                                const Textures& textures) {
    bool needResize = false;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const std::shared_ptr<Texture>& texture = textures[i];
        // Rectangles are shares of the atlas: a width of 0.25 in 1024 pixels gives 256, so a
        // texture 512 wide counts as shrunk.
        const glm::ivec2 size(glm::round(rects.at(i).Size() * Vec2(atlas.Width(), atlas.Height())));
        if (!texture || (size.x >= texture->Width() && size.y >= texture->Height())) continue;
        Dev::Log::D(texture->path, ": ", texture->Width(), "x", texture->Height(), " to ", size.x, "x", size.y);
        texture->SetPixels(texture->Pixels().Resized(size.x, size.y));
        needResize = true;
    }
    if (!needResize) return;
    Dev::Log::D("needResize");
    // The list still holds the source textures, while the materials already point at the first
    // atlas; collecting them again would pack that atlas instead.
    PackAndSetTextures(objects, textures);
}

std::shared_ptr<Texture> TextureCombiner::ScaleTexture(const Texture& texture, float factor) {
    // Rounds up: 5 x 5 at a factor of 0.5 becomes 3 x 3 and takes the first 9 of the 25 pixels.
    const glm::ivec2 size(glm::ceil(Vec2(texture.Width(), texture.Height()) * factor));
    auto scaled = std::make_shared<Texture>(Image(size.x, size.y));
    TextureHelper::replaceTexture(*scaled, texture.Pixels().pixels, 0, 0, size.x, size.y);
    return scaled;
}

} // namespace Zembra::inline Materials
