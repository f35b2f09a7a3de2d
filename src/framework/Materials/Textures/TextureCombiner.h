#pragma once

#include "host/render/MeshRenderer.h"

namespace Zembra::inline Materials {

/// At its start, packs the main textures of some objects into one atlas and points their materials at it.
class TextureCombiner : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;
    using Textures = std::vector<std::shared_ptr<Texture>>;

    Objects gameObjects;

    void Describe(Fields& fields) override { fields("gameObjects", gameObjects); }

    /// One for each material of each object; null where it has none.
    static Textures GetTextures(const Objects& objects);
    /// Makes a new atlas and gives each object materials of its own that use it. Answers each texture's place.
    std::vector<Rect> PackAndSetTextures(const Objects& objects, const Textures& textures);
    /// Shrinks the textures that the packing had to shrink, and then packs again.
    void CheckSize(const Texture& atlas, const Objects& objects, const std::vector<Rect>& rects,
                   const Textures& textures);
    /// A smaller texture filled with the first pixels of the given one, in their order: nothing is resampled.
    /// Throws `std::out_of_range` for a factor above 1.
    static std::shared_ptr<Texture> ScaleTexture(const Texture& texture, float factor);

private:
    void OnStart() override;

    static constexpr int textureSize = 1024;
    std::shared_ptr<Texture> combined2Texture;
};

} // namespace Zembra::inline Materials
