/*
 * Draws small scenes and checks captured pixels, draw calls and triangle counts. The fixture's
 * camera makes world units equal pixels, so a square placed at (100, 100) is looked up at pixel
 * (100, 100) and covers 50 to 150. Tests add squares, cameras or effects, then call DrawFrame for
 * the counts or Capture for the picture. Others check the camera's projection, the ownership of
 * materials, and the timing of particles and trails.
 */
#include "host/render/Renderer.h"

#include "host/core/Random.h"
#include "host/core/Screen.h"
#include "host/render/Camera.h"
#include "host/render/Canvas.h"
#include "host/render/MeshRenderer.h"
#include "host/render/ParticleSystem.h"
#include "host/render/RibbonTrail.h"
#include "host/scene/Template.h"
#include "support/EngineTest.h"

namespace Zembra {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

/// A screen of 800x480 pixels whose camera shows the point (x, y) of the world at that pixel.
class RendererTest : public EngineTest {
protected:
    // The default position is the middle of the 800x480 screen. It looks along +z, so of two
    // things the one with the larger z is farther away.
    static Ref<Camera> AddCamera(Vec3 position = {400, 240, -10}) {
        const Ref<Camera> added = SceneObject::Create("camera")->AddComponent<Camera>();
        added->orthographic = true;
        added->Owner().SetPosition(position);
        return added;
    }

    // Unlit, so that the colour reaches the pixel unshaded. An alpha below 1 also selects
    // blending; a colour made clear later keeps the mode chosen here.
    static std::shared_ptr<Material> Flat(Color color) {
        auto material = std::make_shared<Material>();
        material->shader = Material::Shader::Unlit;
        material->blend = color.a < 1 ? Material::Blend::Alpha : Material::Blend::Opaque;
        material->color = color;
        return material;
    }

    /// A square of 100 units.
    static Ref<MeshRenderer> AddSquare(Vec3 center, std::shared_ptr<Material> material, Ref<SceneObject> parent = {}) {
        // With a parent, the centre and scale set below are relative to it.
        const Ref<MeshRenderer> renderer = SceneObject::Create("square", parent)->AddComponent<MeshRenderer>();
        renderer->mesh = Resources::Require<Mesh>("Quad");
        renderer->SetMaterial(std::move(material));
        renderer->Owner().SetLocalPosition(center);
        renderer->Owner().SetLocalScale(Vec3(100));
        return renderer;
    }

    // Runs after the base's constructor and before any test body, so each test begins with this
    // camera in the scene.
    Ref<Camera> camera = AddCamera();
};

TEST_F(RendererTest, SkinnedMeshesFollowTheirOwnBonesInOneCallAndUnseenOnesCostNothing) {
    MeshData data = Resources::Require<Mesh>("Quad")->Data();
    data.bindPoses = {Mat4(1), Mat4(1)};
    // Every corner follows bone 0 by a quarter and bone 1 by three quarters. With the bones at y =
    // 0 and 400, the squares appear around y = 300.
    data.boneWeights.assign(4, {{0, 1}, {0.25f, 0.75f, 0, 0}});
    const auto mesh = std::make_shared<Mesh>(data);
    const auto material = Flat(red.ToColor());
    for (const float x : {100.0f, 500.0f, 5000.0f}) {
        // The renderer's own place is off the screen and must not matter, since the bones alone
        // decide where the mesh is drawn and whether it is seen.
        const Ref<MeshRenderer> renderer = AddSquare({-900, 0, 0}, material);
        renderer->mesh = mesh;
        for (const float y : {0.0f, 400.0f}) renderer->bones.push_back(&AddSquare({x, y, 0}, nullptr)->Owner());
    }

    const FrameStats stats = Renderer::DrawFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two squares of two triangles each; the third, at x = 5000, is out of view.
    EXPECT_EQ(stats.triangles, 4);
    const Image image = Renderer::Capture();
    EXPECT_EQ(image.At(100, 300), red);
    EXPECT_EQ(image.At(500, 300), red);
    EXPECT_EQ(image.At(500, 240), black);
}

TEST_F(RendererTest, TransparentThingsDrawBySortOrderAndThenFromFarToNear) {
    AddSquare({100, 100, 0}, Flat({1, 0, 0, 0.8f}));
    const Ref<MeshRenderer> far = AddSquare({100, 100, 5}, Flat({0, 1, 0, 0.8f}));
    EXPECT_NEAR(Renderer::Capture().At(100, 100).r, 255 * 0.8f, 1);
    far->sortOrder = 1;
    // The far green is now drawn over the near red, leaving a fifth of it: 204 * 0.2 = 41. This
    // works because an alpha-blended surface does not hide what is drawn after it.
    EXPECT_NEAR(Renderer::Capture().At(100, 100).r, 255 * 0.8f * 0.2f, 1);
}

TEST_F(RendererTest, AFeatheredSurfaceHidesWhatIsDrawnBehindItExceptWhereItIsClear) {
    const std::shared_ptr<Material> lock = Flat({1, 0, 0, 0.8f});
    lock->blend = Material::Blend::Feathered;
    AddSquare({100, 100, 0}, lock);
    // The sort order draws the green after the feathered square in front of it, so only depth
    // written by that square can keep the green out.
    AddSquare({100, 100, 5}, Flat({0, 1, 0, 0.8f}))->sortOrder = 1;
    EXPECT_NEAR(Renderer::Capture().At(100, 100).r, 255 * 0.8f, 1);
    // Where the surface is fully clear it must leave no depth behind, and the green comes through.
    lock->color.a = 0;
    EXPECT_NEAR(Renderer::Capture().At(100, 100).g, 255 * 0.8f, 1);
}

TEST_F(RendererTest, OnlyFrontFacesShowAlsoWhenMirrored) {
    // A negative scale reverses the winding on screen, so culling has to be reversed with it; the
    // half turn below really shows the back.
    AddSquare({100, 100, 0}, Flat(red.ToColor()))->Owner().SetLocalScale({-100, 100, 100});
    AddSquare({300, 100, 0}, Flat(red.ToColor()))->Owner().SetLocalEuler({0, 180, 0});
    const Image image = Renderer::Capture();
    EXPECT_EQ(image.At(100, 100), red);
    EXPECT_EQ(image.At(300, 100), black);
}

TEST_F(RendererTest, CanvasesAreClippedAndLieAtTheirCamerasPlace) {
    const Ref<Camera> backdrop = AddCamera();
    backdrop->depth = -1;
    backdrop->layers = LayerMask::Of(Layer::Backdrop);
    // Clears depth only, so that the picture of the backdrop, drawn first for its lower depth,
    // stays beneath.
    camera->clear = Camera::Clear::Depth;
    AddSquare({100, 100, 0}, Flat(red.ToColor()));
    Scoped<CanvasPainters>().camera.Add([&](const Camera& drawing, Canvas& canvas) {
        // The painter is called for cameras in turn, and paints for this one alone.
        if (&drawing == backdrop.Get()) canvas.AddRect(nullptr, {0, 0, 800, 480}, green.ToColor());
    });
    Scoped<CanvasPainters>().overlay.Add([](Canvas& canvas) {
        canvas.SetClip(Rect{0, 0, 100, 100});
        canvas.AddRect(nullptr, {0, 0, 800, 480}, blue.ToColor());
    });

    // Twice the design size, so the clip of 100 ends at pixel 200 and the red square covers 100 to
    // 300.
    Screen::Resize(1600, 960);
    const Image image = Renderer::Capture();
    EXPECT_EQ(image.At(199, 199), blue);
    EXPECT_EQ(image.At(200, 199), red);
    EXPECT_EQ(image.At(400, 400), green);
}

TEST_F(RendererTest, ATargetShowsItsOwnRigUprightAndIsRedrawnOnlyAfterAChange) {
    const Ref<Camera> rig = AddCamera({0, 0, 0});
    // Half the height of the view, so a square of 100 units fills the target exactly.
    rig->orthographicSize = 50;
    rig->layers = LayerMask::Of(Layer::GenerateTexture);
    rig->onlyBelow = &rig->Owner();
    rig->target = Texture::CreateTarget(64, 64);
    rig->Owner().SetLayer(Layer::GenerateTexture);
    const auto skin = std::make_shared<Texture>(Image(16, 16, red));
    AddSquare({0, 0, 2}, Flat({}), &rig->Owner())->OwnMaterial().mainTexture = skin;
    // Lies nearer and on the right layer but not below the rig, so it must not appear in the
    // target.
    AddSquare({0, 0, 1}, Flat(blue.ToColor()))->Owner().SetLayer(Layer::GenerateTexture);
    AddSquare({100, 100, 0}, Flat({}))->OwnMaterial().mainTexture = rig->target;

    // One call draws the skin into the target, the other draws the target on the screen.
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 2);
    // The rig's square moves along with its camera, so the target's picture is unchanged and only
    // the screen is drawn.
    rig->Owner().SetPosition({1.3f, 0.7f, 0});
    rig->Owner().SetEuler({0, 37, 0});
    EXPECT_EQ(Renderer::DrawFrame().drawCalls, 1);
    // Changes the rows from 8 up, half of the skin. The target has to notice the new pixels though
    // nothing in its scene has moved.
    skin->SetPixels(Image(16, 8, green), 0, 8);
    const Image image = Renderer::Capture();
    EXPECT_EQ(image.At(100, 75), red);
    EXPECT_EQ(image.At(100, 125), green);
}

TEST_F(RendererTest, APictureDrawnFarSmallerThanItselfBlendsItsPixelsWhateverItsSides) {
    for (const glm::ivec2& sides : {glm::ivec2(64, 64), {37, 5}, {1, 6}}) {
        Image checks(sides.x, sides.y);
        for (int y = 0; y < sides.y; ++y) {
            // Neighbours always differ, so a full blend comes to about 128 in red and in green,
            // while a single sampled pixel would give 0 or 255.
            for (int x = 0; x < sides.x; ++x) checks.At(x, y) = (x + y) % 2 ? green : red;
        }
        const Ref<MeshRenderer> square = AddSquare({400, 240, 0}, Flat({1, 1, 1, 1}));
        square->OwnMaterial().mainTexture = std::make_shared<Texture>(checks);
        // The picture shrinks to about two pixels across, so its smallest levels are used.
        square->Owner().SetLocalScale(Vec3(2));

        // Each level halves the one before, down to a single pixel; one missing would draw black. An odd side is
        // blended unevenly, as a linear filter does it.
        const Pixel drawn = Renderer::Capture().At(400, 240);
        EXPECT_NEAR(drawn.r, 128, 40) << sides.x << "x" << sides.y;
        EXPECT_NEAR(drawn.g, 128, 40) << sides.x << "x" << sides.y;
        EXPECT_EQ(drawn.b, 0);
        square->Owner().Destroy();
        // Lets the destroyed square leave the scene before the next one takes its place.
        RunFrames(1);
    }
}

TEST_F(RendererTest, PicturesFirstDrawnTogetherEachShowTheirOwnFileAndADamagedOneIsAFaultAlone) {
    const std::string damaged = Image(8, 8, blue).EncodePng();
    // The sizes differ as well as the colours, and the last file is cut to half its bytes.
    const std::pair<std::string, std::string> files[] = {{"red", Image(8, 8, red).EncodePng()},
                                                         {"green", Image(16, 4, green).EncodePng()},
                                                         {"damaged", damaged.substr(0, damaged.size() / 2)}};
    float x = 100;
    for (const auto& [name, bytes] : files) {
        WriteContent("Textures/" + name + ".png", bytes);
        AddSquare({x, 100, 0}, Flat({1, 1, 1, 1}))->OwnMaterial().mainTexture =
            Resources::Require<Texture>("Textures/" + name);
        x += 200;
    }

    const Image image = Renderer::Capture();
    EXPECT_EQ(image.At(100, 100), red);
    EXPECT_EQ(image.At(300, 100), green);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("damaged.png")));
}

TEST_F(RendererTest, BlurSoftensItsCameraButNotLaterOnes) {
    AddSquare({100, 100, 0}, Flat(red.ToColor()));
    AddSquare({400, 100, 0}, Flat(green.ToColor()))->Owner().SetLayer(Layer::UI);
    const Ref<Camera> later = AddCamera();
    later->clear = Camera::Clear::Depth;
    later->layers = LayerMask::Of(Layer::UI);
    const Ref<BlurEffect> blur = camera->Owner().AddComponent<BlurEffect>();

    const Image image = Renderer::Capture();
    // The red square ends at x = 150, so any red at 152 comes from the blur. The green one, drawn
    // by the later camera, must keep its sharp edge at 450.
    EXPECT_NEAR(image.At(152, 100).r, 100, 60);
    EXPECT_EQ(image.At(449, 100), green);
    EXPECT_EQ(image.At(450, 100), black);
    blur->SetEnabled(false);
    EXPECT_EQ(Renderer::Capture().At(152, 100), black);
}

TEST_F(RendererTest, WhatIsFramedAtTheDesignSizeStaysFramedInEveryWindow) {
    camera->orthographic = false;
    camera->fieldOfView = 90;
    // At a distance of 3 a view of 90 degrees reaches 3 upward, and 3 * 800 / 480 = 5 sideways, so
    // this is exactly the corner of the design's frame.
    const Vec3 topRight = camera->Owner().Position() + Vec3(5, 3, 3);
    // After the design's own shape come a narrower window (4:3) and a wider one (21:9); the corner
    // must stay 400 by 240 from the centre in both.
    for (const glm::ivec2& pixels : {glm::ivec2(800, 480), {1024, 768}, {2520, 1080}}) {
        Screen::Resize(pixels.x, pixels.y);
        const Vec2 onScreen = camera->WorldToScreen(topRight);
        EXPECT_LT(glm::distance(onScreen, Screen::Size() / 2.0f + Vec2(400, 240)), 0.01f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, topRight)), topRight), 0.001f);
    }

    camera->lensShift = {0.25f, 0};
    const Vec3 ahead = camera->Owner().Position() + Vec3(0, 0, 3);
    const Vec4 drawn = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4(ahead, 1);
    // A shift of a quarter of the width is 0.5 in clip space, which spans 2, and puts the point at
    // 0.5 + 0.25 = 0.75 of the screen.
    EXPECT_FLOAT_EQ(drawn.x / drawn.w, 0.5f);
    EXPECT_FLOAT_EQ(camera->WorldToScreen(ahead).x, 0.75f * Screen::Width());
    EXPECT_LT(glm::distance(camera->ScreenToWorld(camera->WorldToScreen(ahead)), ahead), 0.001f);
}

TEST_F(RendererTest, AnOwnMaterialIsCopiedOnceAndNeverSharedWithAClone) {
    const auto shared = Flat(red.ToColor());
    const Ref<MeshRenderer> renderer = AddSquare({}, shared);
    renderer->OwnMaterial().SetFloat("_Shininess", 1);
    // The first call made the copy and put it in place of the shared material; a second call must
    // return that same object.
    EXPECT_EQ(&renderer->OwnMaterial(), renderer->SharedMaterial().get());
    renderer->Owner().Clone()->GetComponent<MeshRenderer>()->OwnMaterial().SetFloat("_Shininess", 0);

    EXPECT_EQ(renderer->SharedMaterial()->shininess, 1);
    EXPECT_EQ(shared->shininess, Material().shininess);
    EXPECT_THROW(shared->SetFloat("_Color", 1), ContentError);
}

TEST_F(RendererTest, AHitEffectBurstsWhereItIsPutEndsInTimeAndDrawsNoRandomNumberOfTheGame) {
    // The value drawn first from this seed is what the game must still get after the effect has
    // run, so particles may not take theirs from the same sequence.
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    // Shows only two units of height, so that the small burst covers the middle pixel.
    camera->orthographicSize = 1;
    const Ref<SceneObject> effect = Instantiate("Particles/fx_penxue");
    effect->SetPosition({400, 240, 0});

    RunFor(0.05f);
    EXPECT_GT(Renderer::Capture().At(400, 240).r, 100);
    RunFor(0.25f);
    EXPECT_EQ(Renderer::DrawFrame().triangles, 0);
    EXPECT_EQ(Random::Value(), expected);
}

TEST_F(RendererTest, ATrailShowsOnceStartedAndOnlyBehindAFastFist) {
    const Ref<SceneObject> fist = Instantiate("Effects/FistTrail");
    const auto trianglesAfter = [&](float metresEachFrame) {
        for (int frame = 0; frame < 30; ++frame) {
            fist->SetPosition(fist->Position() + Axis::right * metresEachFrame);
            RunFrames(1);
        }
        return Renderer::DrawFrame().triangles;
    };
    EXPECT_EQ(trianglesAfter(0.1f), 0);
    fist->GetComponent<RibbonTrail>()->StartTrail(0.3f, 0.1f);
    // A trail of 0.3 s at 60 frames a second has 18 pieces of two triangles each, 36 in all.
    EXPECT_NEAR(trianglesAfter(0.1f), 2 * 0.3f * 60, 2);
    // During these 30 slow frames, half a second, the earlier pieces run out and no new ones are
    // added.
    EXPECT_EQ(trianglesAfter(0.001f), 0);
}

} // namespace
} // namespace Zembra
