/*
 * Converts a .glb file into textures, materials, meshes, a layout tree and animations, with x
 * mirrored on the way. The importer's constructor does all the work, and its order matters:
 * materials look up textures, the tree refers to materials by index and adds the meshes, and
 * animations look up node paths that the tree has recorded. The layout refers to meshes by part
 * paths, which `LocatePart` later splits into a model and an index. Content errors raised during
 * the import leave `Load` with the file's name in front.
 */
#include "host/render/Model.h"

#include "host/render/ModelLayout.h"
#include "host/render/detail/GltfFile.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Zembra::inline Host {
namespace {

// The file is right-handed; mirroring x makes it the game's.
constexpr Vec4 mirrorPoint{-1, 1, 1, 1};
// Mirroring x keeps turns about x and reverses those about y and z, so a quaternion (x, y, z, w)
// becomes (x, -y, -z, w).
constexpr Vec4 mirrorRotation{1, -1, -1, 1};
constexpr Mat4 mirrorMatrix{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Takes four numbers at most: a translation gives three, a rotation four, an empty list none.
Json JsonOf(const std::vector<double>& numbers, Vec4 factors) {
    Json array = Json::Array();
    for (int i = 0; i < std::min<int>(std::ssize(numbers), Vec4::length()); ++i) {
        array.Items().emplace_back(static_cast<float>(numbers[i]) * factors[i]);
    }
    return array;
}

/// Fills a model from its file.
class Importer {
public:
    Importer(Model& into, std::string modelPath, const std::string& file)
        : model(into), path(std::move(modelPath)), gltf(Resources::ReadFile(file)) {
        // Textures keep the order of the file's images, because `ReadMaterial` finds them by image
        // index.
        for (const tinygltf::Image& image : gltf.images) {
            model.textures.push_back(Texture::FromEncoded({image.image.begin(), image.image.end()}, file));
            model.textures.back()->repeats = true;
        }
        for (const tinygltf::Material& material : gltf.materials) model.materials.push_back(ReadMaterial(material));
        model.materials.push_back(std::make_shared<Material>()); // For triangles that name none.
        ReadTree();
        for (const tinygltf::Animation& animation : gltf.animations) {
            model.animations.push_back(ReadAnimation(animation));
        }
    }

private:
    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
        auto material = std::make_shared<Material>();
        material->name = source.name;
        material->doubleSided = source.doubleSided;
        if (source.extensions.contains("KHR_materials_unlit")) material->shader = Material::Shader::Unlit;
        if (source.alphaMode == "MASK") material->blend = Material::Blend::Cutout;
        if (source.alphaMode == "BLEND") material->blend = Material::Blend::Alpha;
        const auto& surface = source.pbrMetallicRoughness;
        FieldCodec<Color>::Read(JsonOf(surface.baseColorFactor, Vec4(1)), material->color, {});
        if (const int texture = surface.baseColorTexture.index; texture >= 0) {
            material->mainTexture = gltf.At(model.textures, gltf.At(gltf.textures, texture).source);
        }
        return material;
    }

    // A material file of the same name takes the place of the model's own: for "skin", that is
    // "Materials/skin" if it can be located. An index below 0 means the extra material at the end,
    // so with two in the file it gives part 2. This needs the materials to be complete.
    std::string MaterialPath(int index) const {
        if (index < 0) return PartPath(model.materials.size() - 1);
        const std::string replacement = "Materials/" + gltf.At(gltf.materials, index).name;
        return Resources::Locate(replacement, {".json"}) ? replacement : PartPath(index);
    }

    std::string PartPath(std::size_t index) const { return path + "#" + std::to_string(index); }

    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, float fill = 0) const {
        const auto found = primitive.attributes.find(name);
        return found != primitive.attributes.end() ? gltf.Read(found->second, fill) : std::vector<Vec4>();
    }

    MeshData ReadSurface(const tinygltf::Primitive& primitive) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw ContentError("a mesh is not made of triangles");
        MeshData data;
        for (const Vec4& value : Attribute(primitive, "POSITION")) data.positions.emplace_back(value);
        for (const Vec4& value : Attribute(primitive, "NORMAL")) data.normals.emplace_back(value);
        // glTF puts v = 0 at the top edge of a picture, so v is turned over: 0.25 becomes 0.75.
        for (const Vec4& value : Attribute(primitive, "TEXCOORD_0")) data.uvs.emplace_back(value.x, 1 - value.y);
        for (const Vec4& value : Attribute(primitive, "COLOR_0", 1)) {
            data.colors.push_back(Pixel::Of({value.r, value.g, value.b, value.a}));
        }
        for (const Vec4& index : gltf.Read(primitive.indices)) {
            data.indices.push_back(static_cast<std::uint32_t>(index.x));
        }
        return data;
    }

    // Follows `Append`, which leaves bones alone. A primitive with neither joints nor weights adds
    // nothing; beside primitives that have them, it leaves fewer weights than positions, which
    // `Mesh` refuses.
    void AppendWeights(const tinygltf::Primitive& primitive, MeshData& data) const {
        const std::vector<Vec4> joints = Attribute(primitive, "JOINTS_0");
        const std::vector<Vec4> weights = Attribute(primitive, "WEIGHTS_0");
        if (joints.size() != weights.size()) throw ContentError("a mesh's joints and weights differ in number");
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const glm::vec<4, std::uint16_t> bones(joints[i]);
            data.boneWeights.push_back({{bones.x, bones.y, bones.z, bones.w}, weights[i]});
        }
    }

    std::vector<Mat4> BindPoses(int skinIndex) const {
        if (skinIndex < 0) return {};
        const tinygltf::Skin& skin = gltf.At(gltf.skins, skinIndex);
        const std::vector<Vec4> columns = gltf.Read(skin.inverseBindMatrices);
        // Each matrix takes four entries, one for each column, so 20 joints need 80.
        if (columns.size() != skin.joints.size() * 4) throw ContentError("a skin lacks bind matrices");
        std::vector<Mat4> poses;
        for (std::size_t i = 0; i < columns.size(); i += 4) {
            // Read from the right: back to the file's space, through the file's matrix, and over
            // to game space again. Mirroring on one side alone would mix the two spaces.
            poses.push_back(mirrorMatrix * Mat4(columns[i], columns[i + 1], columns[i + 2], columns[i + 3]) *
                            mirrorMatrix);
        }
        return poses;
    }

    /// Nodes share a mesh wherever they are bound to it alike, so that they can be drawn together.
    std::size_t MeshIndex(const tinygltf::Node& node) {
        // The key holds the bind matrices rather than the skin, since bones are listed by each
        // renderer. Two skins with the same matrices can thus share a mesh.
        const int binding = node.skin < 0 ? -1 : gltf.At(gltf.skins, node.skin).inverseBindMatrices;
        // The index is recorded before the mesh exists. It holds because nothing below adds to
        // `model.meshes` until this mesh is pushed.
        const auto [entry, isNew] = meshIndices.try_emplace({node.mesh, binding}, model.meshes.size());
        if (!isNew) return entry->second;

        MeshData data;
        data.bindPoses = BindPoses(node.skin);
        for (const tinygltf::Primitive& primitive : gltf.At(gltf.meshes, node.mesh).primitives) {
            // The first part starts at 0 and gets no entry: primitives of 30, 60 and 12 indices
            // give the starts 30 and 90.
            if (!data.positions.empty()) data.partStarts.push_back(static_cast<std::uint32_t>(data.indices.size()));
            data.Append(ReadSurface(primitive), mirrorMatrix);
            if (node.skin >= 0) AppendWeights(primitive, data);
        }
        model.meshes.push_back(std::make_shared<Mesh>(std::move(data)));
        // A shared mesh keeps the name of the node that came to it first.
        model.meshes.back()->name = node.name;
        return entry->second;
    }

    // Records paths below the root, such as "hip" and "hip/leg". A node reached twice fails at
    // `emplace`, which also ends the recursion when the children form a loop. It has to run before
    // `ReadNode`, which follows the same children without such a check.
    void NamePaths(int index, const std::string& nodePath) {
        if (!nodePaths.emplace(index, nodePath).second) throw ContentError("a node has two parents");
        for (const int child : gltf.At(gltf.nodes, index).children) {
            NamePaths(child, (nodePath.empty() ? "" : nodePath + "/") + gltf.At(gltf.nodes, child).name);
        }
    }

    const std::string& PathOf(int node) const {
        const auto found = nodePaths.find(node);
        if (found == nodePaths.end()) throw ContentError("a skin or an animation names a node outside the scene");
        return found->second;
    }

    /// `pathToRoot` leads from the node up to the model's root.
    Json ReadRenderer(const tinygltf::Node& node, const std::string& pathToRoot) {
        Json renderer;
        renderer["mesh"] = PartPath(MeshIndex(node));
        std::vector<Json> materials, bones;
        // One material for each primitive, in the order in which `MeshIndex` appended them. That
        // call has also checked the mesh and skin indices, so plain indexing will do from here on.
        for (const auto& primitive : gltf.meshes[node.mesh].primitives) {
            materials.emplace_back(MaterialPath(primitive.material));
        }
        renderer["material"] = Json::Array(std::move(materials));
        if (node.skin < 0) return renderer;
        for (const int joint : gltf.skins[node.skin].joints) {
            // For a renderer at "hip/leg" the way up is "../..", so the joint "hip/arm" becomes
            // "../../hip/arm". A joint that is the root itself is just the way up.
            bones.emplace_back(PathOf(joint).empty() ? pathToRoot : pathToRoot + "/" + PathOf(joint));
        }
        renderer["bones"] = Json::Array(std::move(bones));
        return renderer;
    }

    Json ReadChildren(const std::vector<int>& nodes, const std::string& pathToRoot) {
        Json children = Json::Array();
        // `NamePaths` has already checked these indices.
        for (const int index : nodes) children.Items().push_back(ReadNode(gltf.nodes[index], pathToRoot));
        return children;
    }

    Json ReadNode(const tinygltf::Node& node, const std::string& pathToRoot) {
        // The layout takes position, rotation and scale apart, and nothing here splits a matrix
        // into them.
        if (!node.matrix.empty()) throw ContentError("the node " + node.name + " is posed by a matrix");
        Json object;
        object["name"] = node.name;
        if (!node.translation.empty()) object["position"] = JsonOf(node.translation, mirrorPoint);
        if (!node.rotation.empty()) object["rotation"] = JsonOf(node.rotation, mirrorRotation);
        if (!node.scale.empty()) object["scale"] = JsonOf(node.scale, Vec4(1));
        if (node.mesh >= 0) object["components"]["MeshRenderer"] = ReadRenderer(node, pathToRoot);
        if (!node.children.empty()) {
            // Each level adds one step: "" at the root, ".." for its children, "../.." for theirs.
            object["children"] = ReadChildren(node.children, pathToRoot.empty() ? ".." : pathToRoot + "/..");
        }
        return object;
    }

    void ReadTree() {
        // A file that names no default scene has a negative index here and gets its first scene.
        const std::vector<int>& roots = gltf.At(gltf.scenes, std::max(gltf.defaultScene, 0)).nodes;
        // A single root without a mesh becomes the model's own object. Otherwise the roots become
        // children of a new object, so a node with a mesh is never the root, and the way up that
        // `ReadRenderer` puts before "/" is never empty.
        if (roots.size() == 1 && gltf.At(gltf.nodes, roots.front()).mesh < 0) {
            NamePaths(roots.front(), "");
            model.layout = ReadNode(gltf.nodes[roots.front()], "");
        } else {
            for (const int root : roots) NamePaths(root, gltf.At(gltf.nodes, root).name);
            model.layout["children"] = ReadChildren(roots, "..");
        }
        // Set last, to replace the name that a single root brought along. "Models/boxer" gives
        // "boxer"; a path without a slash is kept whole, as `npos + 1` is 0.
        model.layout["name"] = path.substr(path.rfind('/') + 1);
    }

    ModelAnimation ReadAnimation(const tinygltf::Animation& source) const {
        using enum ModelChannel::Property;
        static const std::map<std::string, std::pair<ModelChannel::Property, Vec4>> conversions = {
            {"translation", {Position, mirrorPoint}},
            {"rotation", {Rotation, mirrorRotation}},
            {"scale", {Scale, Vec4(1)}},
        };

        ModelAnimation animation{source.name, {}};
        for (const tinygltf::AnimationChannel& each : source.channels) {
            const auto conversion = conversions.find(each.target_path);
            // Channels for other properties, such as morph weights, are passed over.
            if (conversion == conversions.end()) continue;
            const auto& [property, factors] = conversion->second;
            const tinygltf::AnimationSampler& sampler = gltf.At(source.samplers, each.sampler);
            ModelChannel channel{PathOf(each.target_node), property, {}, gltf.Read(sampler.output)};
            for (const Vec4& time : gltf.Read(sampler.input)) channel.times.push_back(time.x);
            for (Vec4& value : channel.values) value *= factors;
            // Cubic spline samplers fail here too, as glTF stores three values for each of their
            // times.
            if (channel.times.empty() || channel.times.size() != channel.values.size()) {
                throw ContentError("the animation " + source.name + " needs one value for each time");
            }
            animation.channels.push_back(std::move(channel));
        }
        return animation;
    }

    Model& model;
    std::string path;
    GltfFile gltf;
    // By node index; filled by `NamePaths` before any path is looked up.
    std::map<int, std::string> nodePaths;
    // From a mesh and its bind matrices, -1 for no skin, to a place in `model.meshes`.
    std::map<std::pair<int, int>, std::size_t> meshIndices;
};

} // namespace

// A missing file gives null, a malformed one throws.
std::shared_ptr<Model> Model::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".glb"});
    if (!file) return nullptr;
    auto model = std::make_shared<Model>();
    try {
        Importer(*model, path, *file);
    } catch (const ContentError& error) {
        throw ContentError(*file + ": " + error.what());
    }
    return model;
}

std::pair<std::shared_ptr<Model>, std::size_t> Model::LocatePart(const std::string& partPath) {
    const std::size_t mark = partPath.rfind('#');
    if (mark == std::string::npos) return {};
    std::size_t index = 0;
    const char* end = partPath.data() + partPath.size();
    const std::from_chars_result parsed = std::from_chars(partPath.data() + mark + 1, end, index);
    // The whole rest must be a number that fits: "#3" passes, while "#", "#3a" and "#-1" name
    // nothing. Whether the index is in range is left to `Part`.
    if (parsed.ec != std::errc() || parsed.ptr != end) return {};
    return {Resources::Find<Model>(partPath.substr(0, mark)), index};
}

Json ModelLayout(const std::string& path) {
    return Resources::Require<Model>(path)->layout;
}

} // namespace Zembra::inline Host
