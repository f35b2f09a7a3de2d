#include "framework/Materials/Textures/TextureCombiner.h"
#include "framework/Materials/Textures/TextureManager.h"
#include "framework/Meshes/CombineMeshes.h"
#include "framework/Meshes/MeshMerger.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class MeshesAndTextures : public EngineTest {
protected:
    static std::shared_ptr<Texture> Plain(Pixel color, int side = 4) {
        return std::make_shared<Texture>(Image(side, side, color));
    }

    /// One more unit square below `holder`, two units to the right of the last.
    Ref<MeshRenderer> AddQuad(const std::shared_ptr<Texture>& texture) {
        const Ref<SceneObject> object = SceneObject::Create("quad", holder);
        object->SetPosition({2 * quads.size(), 0, 0});
        quads.push_back(object);
        const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Resources::Require<Mesh>("Quad");
        renderer->OwnMaterial().mainTexture = texture;
        return renderer;
    }

    /// The colour that a renderer shows at a texture coordinate.
    static Pixel ColorAt(const MeshRenderer& renderer, Vec2 uv) {
        const Material& material = *renderer.SharedMaterial();
        const Image& image = material.mainTexture->Pixels();
        const glm::ivec2 at((uv * material.textureScale + material.textureOffset) * Vec2(image.width, image.height));
        return image.Crop(at.x, at.y, 1, 1).At(0, 0);
    }

    Ref<SceneObject> holder = SceneObject::Create("holder");
    std::vector<Ref<SceneObject>> quads;
};

TEST_F(MeshesAndTextures, AMergedMeshFollowsItsSourcesAndMergingAgainChangesNothing) {
    const Ref<MeshRenderer> first = AddQuad(Plain(red));
    const Ref<MeshRenderer> second = AddQuad(Plain(blue));
    holder->AddComponent<MeshMerger>()->Merge();
    RunFrames();

    ASSERT_EQ(holder->GetComponents<MeshRenderer>().size(), 1U);
    const Ref<MeshRenderer> merged = holder->GetComponent<MeshRenderer>();
    EXPECT_EQ(merged->mesh->Data().indices.size(), 12U);
    EXPECT_EQ(merged->SharedMaterial(), first->SharedMaterial());
    EXPECT_FALSE(second->IsEnabled());
    second->Owner().SetPosition({9, 0, 0});
    EXPECT_EQ(merged->WorldBounds().Size().x, 10);
}

TEST_F(MeshesAndTextures, BakedMeshesStayWhereTheyStood) {
    holder->SetPosition({5, 5, 5});
    AddQuad(nullptr);
    AddQuad(nullptr);
    holder->AddComponent<CombineMeshes>();
    RunFrames();
    EXPECT_EQ(holder->GetComponent<MeshRenderer>()->WorldBounds().Center(), Vec3(1, 0, 0));
    EXPECT_FALSE(quads[1]->IsActive());
}

TEST_F(MeshesAndTextures, ATextureThatComesLateInTheListStillGetsACellInsideTheGrid) {
    const std::shared_ptr<Texture> shared = Plain(red);
    for (int i = 0; i < 5; ++i) AddQuad(shared)->Owner().AddComponent<StaticObject>();
    const Ref<MeshRenderer> late = AddQuad(Plain(blue));
    holder->AddComponent<CombineMeshesAndTextures>()->objectsToCombine = quads;
    RunFrames();

    const auto middle = [](const MeshRenderer& renderer) {
        const std::vector<Vec2>& uvs = renderer.mesh->Data().uvs;
        return (uvs[0] + uvs[1] + uvs[2] + uvs[3]) / 4.0f;
    };
    EXPECT_EQ(middle(*late), Vec2(0.75f, 0.25f));
    EXPECT_EQ(ColorAt(*late, middle(*late)), blue);
    const Ref<MeshRenderer> baked = holder->GetComponent<MeshRenderer>();
    EXPECT_EQ(baked->mesh->Data().positions.size(), 20U);
    EXPECT_EQ(ColorAt(*baked, middle(*baked)), red);
}

TEST_F(MeshesAndTextures, TexturesTooLargeForOneAtlasAreShrunkIntoIt) {
    const std::shared_ptr<Texture> large = Plain(red, 1024);
    const Ref<MeshRenderer> first = AddQuad(large);
    const Ref<MeshRenderer> second = AddQuad(Plain(blue, 64));
    holder->AddComponent<TextureCombiner>()->gameObjects = quads;
    RunFrames();

    EXPECT_EQ(first->SharedMaterial()->mainTexture, second->SharedMaterial()->mainTexture);
    EXPECT_EQ(ColorAt(*first, Vec2(0.5f)), red);
    EXPECT_EQ(ColorAt(*second, Vec2(0.5f)), blue);
    EXPECT_EQ(large->Width(), 512);
}

TEST_F(MeshesAndTextures, ABlockIsPastedAtItsPlaceAndABadOneChangesNothing) {
    WriteContent("patch.png", Image(2, 2, blue).EncodePng());
    const Ref<MeshRenderer> renderer = AddQuad(Plain(red));
    for (const char* text : {"patch,2,0,9,9", "missing,0,0,2,2", "patch,3,3,2,2"}) {
        TextureHelper::TextureInfo info;
        info.FromString(text);
        TextureManager::GetInstance().Set(quads[0], info);
    }
    EXPECT_EQ(ColorAt(*renderer, {0.75f, 0.25f}), blue);
    EXPECT_EQ(std::ranges::count(renderer->SharedMaterial()->mainTexture->Pixels().pixels, blue), 4);
    EXPECT_EQ(log.size(), 2U);
}

} // namespace
} // namespace Zembra
