#include "devscenes/DevScene.h"
#include "framework/CS/ClassHelper.h"
#include "game/Boxer/BoxerController.h"
#include "game/Data/KorvanSqlite.h"
#include "host/animation/ClipPlayer.h"
#include "host/render/MeshRenderer.h"
#include "host/ui/Widget.h"

#include <set>

namespace Zembra::Korvan::DevScenes {
namespace {

const Image& PixelsOf(const std::string& texture) {
    return Resources::Require<Texture>(texture)->Pixels();
}

TEST_F(DevScene, ThePlayerMeetsTheLastUnlockedBoxer) {
    Open("AIGameManager");
    EXPECT_EQ(Get<BoxerController>("player1").opponent->boxerInfo->Name(),
              KorvanSqlite::GetInstance().OutoFightOppent()->Name());
    EXPECT_EQ(Get<BoxerController>("player2").opponent->boxerInfo->Name(),
              KorvanSqlite::GetInstance().GetPlayerInfo()->Name());
}

TEST_F(DevScene, TheBundlesTextureOutlivesTheBundle) {
    Open("ResourceBundleTest");
    game->Step(0.1);
    EXPECT_THAT(log, ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/TempBundle.bundle")), "done:True"));
    EXPECT_EQ(Get<MeshRenderer>("Test").SharedMaterial()->mainTexture->Pixels().pixels.size(), 64U * 64);
}

TEST_F(DevScene, OneBlockIsReplacedInACopyOfTheTexture) {
    Open("ReplaceTextureTest");
    const Image& shown = Get<MeshRenderer>("board").SharedMaterial()->mainTexture->Pixels();
    Image expected = PixelsOf("Textures/Diffuse Map");
    EXPECT_FALSE(shown.pixels == expected.pixels);
    expected.Paste(PixelsOf("Textures/Diffuse Map_new").Crop(512, 256, 256, 256), 512, 256);
    EXPECT_TRUE(shown.pixels == expected.pixels);
}

TEST_F(DevScene, TheEyesAreScaledIntoTheCornerOfTheBuiltTexture) {
    Open("TextureTest");
    const Image& built =
        (*ClassHelper::GetValue<std::shared_ptr<Texture>>(&Get<Component>("TextureTest"), "test"))->Pixels();
    EXPECT_EQ(built.At(18, 32), PixelsOf("Textures/eyes").At(36, 64));
    EXPECT_EQ(built.At(480, 480), PixelsOf("Textures/Diffuse Map").At(960, 960));
}

TEST_F(DevScene, TheModelWearsTheLoadedSkin) {
    Open("ResTest");
    EXPECT_EQ(Get<MeshRenderer>("body").SharedMaterial()->mainTexture->path, "Textures/Skin/Body_03");
}

TEST_F(DevScene, OnlyTheSetCubeHasItsCoordinatesDoubled) {
    Open("UVTest");
    std::vector<Vec2> doubled = Get<MeshRenderer>("untouched").mesh->Data().uvs;
    for (Vec2& uv : doubled) uv *= 2;
    EXPECT_EQ(Get<MeshRenderer>("UVTest").mesh->Data().uvs, doubled);
}

TEST_F(DevScene, TheFigureTakesTheNewHeadsShape) {
    SceneLoader::LoadNow("MeshTest");
    const std::shared_ptr<Mesh> newHead = Get<MeshRenderer>("MeshTest/newHead").mesh;
    game->RunFrame();
    EXPECT_THAT(Get<MeshRenderer>("MeshTest/all").mesh->Data().positions, IsSupersetOf(newHead->Data().positions));
    EXPECT_LT(Get<MeshRenderer>("untouched/all").mesh->LocalBounds().max.y, newHead->LocalBounds().max.y);
    EXPECT_FALSE(SceneObject::Find("oldHead") || SceneObject::Find("newHead"));
}

TEST_F(DevScene, AHeadThatDoesNotFitMovesNoVertex) {
    // The old head is swapped for one that is too small, and then for one that lies elsewhere.
    for (const std::size_t missing : {1, 0}) {
        SceneLoader::LoadNow("MeshTest");
        std::shared_ptr<Mesh>& oldHead = Get<MeshRenderer>("MeshTest/oldHead").mesh;
        oldHead = std::make_shared<Mesh>(
            MeshData{.positions = std::vector(oldHead->Data().positions.size() - missing, Vec3(9))});
        game->RunFrame();
        EXPECT_EQ(Get<MeshRenderer>("MeshTest/all").mesh->Data().positions,
                  Get<MeshRenderer>("untouched/all").mesh->Data().positions);
        EXPECT_THAT(Faults::All(), AllOf(SizeIs(missing), Each(HasSubstr("more vertices"))));
        Faults::Clear();
    }
}

TEST_F(DevScene, TheCharacterMovesACentimetreAFrameUntilTheBlock) {
    Open("CharacterTest");
    game->Step(1);
    EXPECT_NEAR(SceneObject::Find("CharacterTest")->Position().z, 2 - 0.61f, 1e-3f);
    game->Step(4);
    EXPECT_GT(SceneObject::Find("CharacterTest")->Position().z, 0.25f);
    EXPECT_NEAR(SceneObject::Find("ball")->Position().z, 1.19f, 0.03f) << "2.2 from the block, and 1.85 above it";
}

TEST_F(DevScene, TheSpectatorComesToPlayAllFiveClips) {
    Open("RandomAnimationTest");
    std::set<std::string> unseen{"cheersit_01", "cheerstand_01", "watchcheer_01", "watchsit_01", "watchstand_01"};
    for (int change = 0; change < 40; ++change) {
        game->Step(2);
        std::erase_if(unseen, [](const auto& clip) { return Get<ClipPlayer>("RandomAnimationTest").IsPlaying(clip); });
    }
    EXPECT_THAT(unseen, IsEmpty());
}

TEST_F(DevScene, OnlyTheBoxerWhoIsToldToWalks) {
    Open("WalkTest");
    EXPECT_TRUE(Get<ClipPlayer>("WalkTest").IsPlaying("walk_front"));
    EXPECT_FALSE(Get<ClipPlayer>("standing").IsPlaying("walk_front"));
}

TEST_F(DevScene, ADragIsLoggedInUnits) {
    Open("DragTest");
    game->Swipe({0.5f, 0.5f}, {0.5f, 0.25f});
    EXPECT_THAT(Logged("OnDrag:"), ElementsAre("(0.0, 60.0)", "(0.0, 60.0)"));
}

TEST_F(DevScene, TheBarIsAsWideAsItIsFarFromTheCamera) {
    Open("GalleryTest");
    const Ref<SceneObject> bar = SceneObject::Find("GalleryTest");
    game->Step(0.5);
    const float left = bar->Position().x;
    game->RunFrame();
    EXPECT_LT(left, -100);
    EXPECT_NEAR(Get<Widget>("GalleryTest").LocalRect().width, -left, 5);
}

} // namespace
} // namespace Zembra::Korvan::DevScenes
