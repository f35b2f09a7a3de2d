#pragma once

#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace Zembra::inline Host {

/// The keys of one property of one node, in game space, to be interpolated linearly.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    std::string path; ///< Of the node below the model's root; empty for the root itself.
    Property property = Property::Position;
    std::vector<float> times; ///< In seconds; never empty.
    std::vector<Vec4> values; ///< One for each time: (x, y, z, 0), or a quaternion as (x, y, z, w).
};

struct ModelAnimation {
    std::string name;
    std::vector<ModelChannel> channels;
};

/// A .glb file, converted to game space. Its parts are resources too, named by the model's path, "#" and their index.
class Model : public Resource {
public:
    static std::shared_ptr<Model> Load(const std::string& path);

    /// The part that a path such as "Models/boxer#3" names in one of the lists below; null when there is none.
    template <class T>
    static std::shared_ptr<T> Part(const std::string& partPath, std::vector<std::shared_ptr<T>> Model::*list) {
        const auto [model, index] = LocatePart(partPath);
        return model && index < ((*model).*list).size() ? ((*model).*list)[index] : nullptr;
    }

    Json layout; ///< The node tree, written like an object of a layout.
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<ModelAnimation> animations;

private:
    static std::pair<std::shared_ptr<Model>, std::size_t> LocatePart(const std::string& partPath);
};

} // namespace Zembra::inline Host
