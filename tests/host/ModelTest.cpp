/*
 * Builds a tiny binary glTF model in memory, writes it as content and checks what loading makes of
 * it: mirrored geometry and bones, materials replaced by name, and refusal of damaged input. The
 * model tests take their bytes from TriangleModel, with one piece of its description swapped where
 * a case needs it. The last test sends a picture through PNG and back.
 */
#include "host/render/Model.h"

#include "host/render/MeshRenderer.h"
#include "host/scene/Template.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zembra {
namespace {

// Copies the elements' memory as it stands, so T must be trivially copyable and numbers keep the
// machine's byte order; glTF wants little-endian.
template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

/// A triangle that faces +z, skinned to a bone at x = 2, which an animation turns a quarter about y.
/// The first `from` in its description is replaced by `to`.
std::string TriangleModel(const std::string& from = "", const std::string& to = "") {
    std::string text = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "root", "children": [1, 2]}, {"name": "arm", "translation": [2, 0, 0]},
                {"name": "body", "mesh": 0, "skin": 0}],
      "skins": [{"joints": [1], "inverseBindMatrices": 4}],
      "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 1,
                                  "material": 0}]}],
      "materials": [{"name": "test_cloth", "alphaMode": "BLEND"}],
      "animations": [{"name": "turn", "samplers": [{"input": 5, "output": 6}],
                      "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
      "buffers": [{"byteLength": 184}], "bufferViews": [{"buffer": 0, "byteLength": 184}],
      "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 0, "byteOffset": 168, "componentType": 5121, "count": 3, "type": "SCALAR"},
                    {"bufferView": 0, "byteOffset": 172, "componentType": 5121, "count": 3, "type": "VEC4"},
                    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                    {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 1, "type": "MAT4"},
                    {"bufferView": 0, "byteOffset": 148, "componentType": 5126, "count": 1, "type": "SCALAR"},
                    {"bufferView": 0, "byteOffset": 152, "componentType": 5126, "count": 1, "type": "VEC4"}]})";
    // The piece to replace must occur in the text, since replace throws std::out_of_range on a
    // failed search. With the defaults, nothing is replaced by nothing at 0.
    text.replace(text.find(from), from.size(), to);
    // A GLB chunk needs a length divisible by 4, and JSON is padded with spaces: 1801 bytes would
    // become 1804.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The order follows the byteOffsets above: positions at 0, weights at 36, the inverse bind
    // matrix at 84, the key's time at 148, its rotation at 152, indices at 168 and joints at 172,
    // 184 bytes in all. A piece that grows shifts every offset after it.
    const std::string data = BytesOf<float>({2, 0, 0, 3, 0, 0, 2, 1, 0}) +
                             BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}) +
                             BytesOf<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, 0, 0, 1}) +
                             BytesOf<float>({0, 0, std::sqrt(0.5f), 0, std::sqrt(0.5f)}) + BytesOf<char>({0, 1, 2, 0}) +
                             std::string(12, '\0');
    const auto word = [](std::size_t value) { return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(value)}); };
    const std::string chunks = word(text.size()) + "JSON" + text + word(data.size()) + std::string("BIN\0", 4) + data;
    // The total length in the header counts the header's own 12 bytes.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

using ModelTest = EngineTest;

TEST_F(ModelTest, MeshBonesAndAnimationsAreMirroredAlike) {
    WriteContent("Prefabs/Triangle.glb", TriangleModel());
    const Ref<SceneObject> model = Instantiate("Triangle");
    const Ref<MeshRenderer> body = model->GetComponentInChildren<MeshRenderer>();
    // Mirroring turns the span of x from 2 to 3 into -3 to -2. It also reverses the winding, so
    // two indices change places.
    EXPECT_EQ(body->WorldBounds().min, Vec3(-3, 0, 0));
    EXPECT_THAT(body->mesh->Data().indices, testing::ElementsAre(0, 2, 1));

    // In the file, the turn carries the far corner from (3, 0, 0) to (2, 0, -1).
    const ModelChannel turn = Resources::Require<Model>("Prefabs/Triangle")->animations.at(0).channels.at(0);
    const Vec4 key = turn.values.at(0);
    // The key holds x, y, z, w, but the rotation is given w first.
    model->FindChild(turn.path)->SetLocalRotation({key.w, key.x, key.y, key.z});
    EXPECT_LT(glm::distance(body->WorldBounds().min, Vec3(-2, 0, -1)), 1e-5f);
}

TEST_F(ModelTest, AMaterialFileReplacesTheModelsOwnOfThatName) {
    WriteContent("Prefabs/Plain.glb", TriangleModel());
    WriteContent("Prefabs/Dressed.glb", TriangleModel("test_cloth", "test_silk"));
    WriteContent("Materials/test_silk.json", R"({"_Specular": 0.75})");
    const auto materialOf = [](const char* path) {
        return Instantiate(path)->GetComponentInChildren<MeshRenderer>()->SharedMaterial();
    };
    EXPECT_EQ(materialOf("Plain")->blend, Material::Blend::Alpha);
    EXPECT_EQ(materialOf("Dressed")->specular, 0.75f);
}

TEST_F(ModelTest, AMalformedModelIsRefusedByName) {
    // In order: a file cut short; 300 positions, 3600 bytes from a view of 184; two positions for
    // the indices 0, 1, 2; a root that is its own child; joint node 9 of three nodes; and joint
    // numbers read from the index bytes, so that 1 and 2 appear in a skin of one joint.
    const std::string damaged[] = {
        TriangleModel().substr(0, 300),
        TriangleModel(R"("count": 3)", R"("count": 300)"),
        TriangleModel(R"("count": 3)", R"("count": 2)"),
        TriangleModel(R"("children": [1, 2])", R"("children": [1, 2, 0])"),
        TriangleModel(R"("joints": [1])", R"("joints": [9])"),
        TriangleModel(R"("byteOffset": 172)", R"("byteOffset": 168)"),
    };
    for (const std::string& bytes : damaged) {
        WriteContent("Models/Damaged.glb", bytes);
        EXPECT_THAT([] { Model::Load("Models/Damaged"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("Damaged.glb")));
    }
}

TEST_F(ModelTest, ATextureReadsBackAsWrittenAndRefusesBlocksOutsideIt) {
    Image image(3, 2, {1, 2, 3, 4});
    image.At(2, 0) = {200, 100, 50, 255};
    WriteContent("Textures/Small.png", image.EncodePng());
    WriteContent("Textures/Junk.png", "no picture");

    const std::shared_ptr<Texture> texture = Resources::Require<Texture>("Textures/Small");
    // The block would cover columns 2 and 3, but the last column is 2.
    EXPECT_THROW(texture->SetPixels(Image(2, 2), 2, 0), std::out_of_range);
    texture->Copy()->SetPixels(Image(1, 1), 0, 0);
    EXPECT_EQ(texture->Pixels().pixels, image.pixels);
    EXPECT_THROW(Texture::Load("Textures/Junk"), ContentError);
}

} // namespace
} // namespace Zembra
