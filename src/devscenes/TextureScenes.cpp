// Samples of loading, scaling and patching textures.
#include "framework/Devs/Dev.h"
#include "framework/Materials/Textures/TextureHelper.h"
#include "framework/Materials/Textures/TextureManager.h"
#include "host/core/Faults.h"
#include "host/core/Screen.h"
#include "host/render/MeshRenderer.h"
#include "host/resources/Bundle.h"
#include "host/ui/DebugGui.h"

namespace Zembra::Korvan::DevScenes {
namespace {
// Shared by two samples: `ReplaceTextureTest` patches what is loaded from it, and `TextureTest`
// scales it to fill its canvas.
constexpr const char* diffuseMap = "Textures/Diffuse Map";
}

/// Takes a texture out of a bundle file, for a renderer on a new object "Test".
class ResourceBundleTest : public Component {
public:
    // Overwritten by `OnStart`, so a value set beforehand has no effect. `Load` reads it a frame
    // later.
    std::string BundleURL;

    void Describe(Fields& fields) override { fields("BundleURL", BundleURL); }

private:
    void OnStart() override {
        const std::optional<std::string> file = Resources::Locate("TempBundle", {Bundle::extension});
        if (!file) throw ContentError("there is no bundle \"TempBundle\"");
        BundleURL = "file:///" + *file;
        Dev::Log::D(BundleURL);
        StartRoutine(Load());
    }

    Routine Load() const {
        // `OnStart` has returned by the time the loading begins.
        co_await NextFrame();
        std::shared_ptr<Bundle> bundle;
        // `bundle` is declared outside the lambda because the lines below need it. They use it
        // without a null test, so a false result has to end the routine first.
        const bool done = Guard("bundle", [&] { bundle = Bundle::LoadCached(BundleURL, 0); });
        Dev::Log::D("done:", done ? "True" : "False");
        if (!done) co_return;

        const auto material = std::make_shared<Material>();
        material->name = " Diffuse";
        material->shader = Material::Shader::Lit;
        // The copy is made while the bundle is still loaded, and the material keeps that copy
        // instead of the bundle's own texture. When "Body_01" is not found, the object is still
        // created, with no main texture.
        if (const auto body = bundle->FindTexture("Body_01")) material->mainTexture = body->Copy();
        SceneObject::Create("Test")->AddComponent<MeshRenderer>()->SetMaterial(material);
        bundle->Unload();
    }
};

/// Patches one block of a texture from another, and shows the result on `go`.
class ReplaceTextureTest : public Component {
public:
    // Must be set before `OnStart`, to an object that has a `MeshRenderer`.
    Ref<SceneObject> go;

    void Describe(Fields& fields) override { fields("go", go); }

private:
    // The same offsets are passed for both textures. The block covers columns 512 to 767 and rows
    // 256 to 511, so each texture must be at least 768 by 512 pixels.
    static constexpr int blockX = 512, blockY = 256, blockSize = 256;

    static std::shared_ptr<Texture> LoggedCopy(const char* label, const char* path) {
        const std::shared_ptr<Texture> copy = TextureManager::GetInstance().Load(path);
        Dev::Log::D(label, path, " (", copy->Width(), "x", copy->Height(), ")");
        return copy;
    }

    void OnStart() override {
        const auto destination = LoggedCopy("texture1:", diffuseMap);
        const auto source = LoggedCopy("texture2:", "Textures/Diffuse Map_new");
        // The destination goes first and is changed in place; it is the one shown afterwards.
        TextureHelper::replaceTexture(*destination, *source, blockX, blockY, blockX, blockY, blockSize, blockSize);
        go->GetComponent<MeshRenderer>()->OwnMaterial().mainTexture = destination;
    }
};

/// Gives a renderer one of the game's skins.
class ResTest : public Component {
public:
    Ref<MeshRenderer> smr;

    void Describe(Fields& fields) override { fields("smr", smr); }

private:
    void OnStart() override { smr->OwnMaterial().mainTexture = Resources::Require<Texture>("Textures/Skin/Body_03"); }
};

/// Builds a texture from two scaled ones, and draws it pixel for pixel.
class TextureTest : public Component {
public:
    // Null until `OnStart` has built it, hence the test in `OnDebugGui`.
    std::shared_ptr<Texture> test;

    void Describe(Fields& fields) override { fields("test", test); }

private:
    static constexpr int size = 512, eyesSize = 64;
    static constexpr const char* pixelFormat = "RGBA32"; ///< The one format in which the host keeps textures.

    void OnStart() override {
        const auto eyes = Resources::Require<Texture>("Textures/eyes");
        const auto map = Resources::Require<Texture>(diffuseMap);
        test = std::make_shared<Texture>(Image(size, size));
        Dev::Log::D(pixelFormat, " : ", pixelFormat, " : ", pixelFormat);
        // The order matters: the map fills all 512 by 512 pixels, then the eyes cover the 64 by 64
        // block at the origin. The other way round, the map would hide the eyes.
        test->SetPixels(map->Pixels().Resized(size, size), 0, 0);
        test->SetPixels(eyes->Pixels().Resized(eyesSize, eyesSize), 0, 0);
    }

    void OnDebugGui() override {
        // Converts pixels to GUI units. At 2 pixels per unit the side is 256 units, which is again
        // 512 pixels on the screen.
        const float side = size / Screen::PixelsPerUnit();
        if (test) DebugGui::Image({0, 0, side, side}, test);
    }
};

namespace {
const Registered<ResourceBundleTest, ReplaceTextureTest, ResTest, TextureTest> registered;
}

} // namespace Zembra::Korvan::DevScenes
