/*
 * Dresses a boxer's model from a `BoxerInfo`, one piece per frame. `OnCreate` links the camera to
 * the body through the texture `rt`: the camera draws into it, and `targetSmr` wears it. `Set`
 * starts `Assemble`, which puts on the face and the materials first, then textures and hair. Hair
 * pieces and the face hang on the head bone under fixed names, by which later calls find them
 * again.
 */
#include "game/Boxer/RenderBoxer.h"

#include "framework/Android/AndroidManager.h"
#include "framework/Res/ResManager.h"
#include "game/Arena/ArenaLights.h"
#include "game/Boxer/BoxerUtils.h"
#include "game/Utils/StringUtils.h"

namespace Zembra::Korvan {
namespace {

const Registered<RenderBoxer> registered;

constexpr std::pair<std::string_view, std::string_view> hairColors[] = {
    {"HairColor_01", "128,128,128"}, {"HairColor_02", "244,189,57"}, {"HairColor_03", "244,115,57"},
    {"HairColor_04", "244,54,60"},   {"HairColor_05", "128,0,128"},  {"HairColor_06", "37,37,37"},
};

constexpr float quiffScale = 1.02f;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void Dye(const Ref<SceneObject>& model, std::string_view color) {
    const Ref<MeshRenderer> hair = model ? model->GetComponentInChildren<MeshRenderer>(Include::Inactive) : nullptr;
    // A bald head and a shaven chin are templates without a mesh.
    if (hair && hair->SharedMaterial()) RenderBoxer::SetTextureColor(*hair, color);
}

} // namespace

void RenderBoxer::Describe(Fields& fields) {
    fields("width", width)("height", height)("renderCamera", renderCamera)("targetSmr", targetSmr);
    fields("body", body)("gloves", gloves)("handWrap", handWrap)("shoes", shoes)("trunk", trunk);
    fields("tattooBack", tattooBack)("tattooChest", tattooChest)("tattooHand", tattooHand)("setLocked", setLocked);
}

// The size is read once here, so a later change of `width` or `height` does not resize the
// texture.
void RenderBoxer::OnCreate() {
    rt = Texture::CreateTarget(width, height);
    renderCamera->target = rt;
    targetSmr->OwnMaterial().mainTexture = rt;
}

// Returns before anything has changed, since the first step waits for the next frame. `info` must
// not be null, because the steps dereference it.
void RenderBoxer::Set(std::shared_ptr<BoxerInfo> info) {
    StartRoutine(Assemble(std::move(info)));
}

bool RenderBoxer::IsHigh() {
    return AndroidManager::GetInstance().largeThan23();
}

// "HairColor_02" gives "244,189,57", while "12,34,56" comes back as it is. In that second case the
// view points into `row`, which must outlive it.
std::string_view RenderBoxer::HairColorOf(const Boxer& row) {
    for (const auto& [name, color] : hairColors) {
        if (name == row.HairColor) return color;
    }
    // A value that is no colour's name spells the colour itself.
    return row.HairColor;
}

// The steps capture `info` by reference. That holds across the waits because a coroutine keeps its
// parameters and locals until it ends. The face step has to stay first: it may replace the
// materials of the gloves, shoes and trunk, and a texture set earlier would go with the old one.
Routine RenderBoxer::Assemble(std::shared_ptr<BoxerInfo> info) {
    const std::vector<std::function<void()>> steps{
        [&] { InitFace(*info); },
        [&] { InitTexture(*body, info->BodyTexture()); },
        [&] { InitTexture(*trunk, info->TrunkTexture()); },
        [&] { InitTexture(*shoes, info->ShoesTexture()); },
        [&] { InitTexture(*gloves, info->GlovesTexture()); },
        [&] { InitTexture(*tattooBack, info->TattoBackTexture()); },
        [&] { InitTexture(*tattooChest, info->TattoFrontTexture()); },
        [&] { InitTexture(*tattooHand, info->TattoShoulderTexture()); },
        [&] { InitHair(*info, info->HairPath(), "hair"); },
        [&] { InitHair(*info, info->MoustachePath(), "mouthache"); },
        [&] { InitHair(*info, info->BeardPath(), "beard"); },
        [&] { InitTexture(*handWrap, info->BodyTexture()); },
    };
    for (const std::function<void()>& step : steps) {
        co_await NextFrame();
        Guard("RenderBoxer", step);
    }
}

void RenderBoxer::InitFace(const BoxerInfo& info) {
    const Ref<SceneObject> model = InitResource(Model(), info.FacePath(), "face");
    // Without a face model the whole step ends, so the lock materials and the lights are left out
    // too.
    if (!model) return;
    MeshRenderer& face = *model->GetComponentInChildren<MeshRenderer>(Include::Inactive);
    if (setLocked) {
        const bool locked = info.boxer->Locked;
        const std::string quality = IsHigh() ? "high" : "low";
        SetLocked(locked, *targetSmr, "Materials/boxer_body_" + quality);
        SetLocked(locked, face, "Materials/boxer_face_" + quality);
        SetLocked(locked, *gloves, "Materials/boxer_gloves");
        SetLocked(locked, *shoes, "Materials/boxer_shoes");
        SetLocked(locked, *trunk, "Materials/boxer_trunks");
    }
    // `SetLocked` may just have given the body a new material, which does not have the camera's
    // texture yet.
    targetSmr->OwnMaterial().mainTexture = rt;
    InitTexture(face, info.FaceTexture());
    if (const Ref<RandomLight> lights = RandomLight::GetInstance()) {
        lights->Register(targetSmr->Owner().GetOrAddComponent<Flasher>());
        lights->Register(face.Owner().GetOrAddComponent<Flasher>());
    }
}

void RenderBoxer::InitHair(const BoxerInfo& info, const std::string& path, const std::string& newName) {
    Dye(InitResource(Model(), path, newName), HairColorOf(*info.boxer));
}

// Puts a model on the head bone in place of the one with the same name, and returns null when
// there is no template. `target` must have the bone at the path `BoxerUtils::Head`.
Ref<SceneObject> RenderBoxer::InitResource(SceneObject& target, const std::string& path, const std::string& newName) {
    const Ref<SceneObject> headBone = target.FindChild(BoxerUtils::Head);
    // Removed before the load, so that a boxer without a beard also loses the beard of the one
    // shown before.
    if (const Ref<SceneObject> old = headBone->FindChild(newName)) old->Destroy();
    const std::shared_ptr<Template> source = ResManager::Load<Template>(path);
    if (!source) return nullptr;

    const Ref<SceneObject> model = source->Instantiate(headBone);
    model->SetName(newName);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(Vec3(0));
    model->SetLayer(target.GetLayer());
    if (newName == "hair" && Contains(path, "Hair_08")) model->SetLocalScale(Vec3(quiffScale));
    return model;
}

// A path with both "Tatto" and "01" stands for no tattoo and hides the renderer; "01" alone, as in
// a body's path, does not. The object is switched on again in the other case, as an earlier boxer
// may have left it hidden.
void RenderBoxer::InitTexture(MeshRenderer& renderer, const std::string& path) {
    const bool isShown = !(Contains(path, "01") && Contains(path, "Tatto"));
    if (isShown) renderer.OwnMaterial().mainTexture = ResManager::Load<Texture>(path);
    renderer.Owner().SetActiveRecursively(isShown);
}

void RenderBoxer::SetMaterial(MeshRenderer& renderer, const std::string& path) {
    const std::shared_ptr<Material> current = renderer.SharedMaterial();
    // Compares only the part after the last slash: "Materials/boxer_gloves" looks for
    // "boxer_gloves". A path without a slash is compared whole, since `npos + 1` wraps to 0. A
    // match anywhere in the name is enough, and the renderer then keeps its material along with
    // the texture and colour set on it.
    if (current && Contains(current->name, path.substr(path.rfind('/') + 1))) return;
    renderer.SetMaterial(ResManager::Instantiate<Material>(path));
}

void RenderBoxer::SetLocked(bool locked, MeshRenderer& renderer, const std::string& normalPath) {
    SetMaterial(renderer, locked ? "Materials/boxer_locked" : normalPath);
}

void RenderBoxer::SetTextureColor(MeshRenderer& renderer, std::string_view color) {
    renderer.OwnMaterial().color = StringUtils::ToColor(color);
}

// Recolours a piece that is already on the head; `name` is the one given by `InitHair`, such as
// "beard". Nothing happens if that piece is absent.
void RenderBoxer::SetTextureColor(SceneObject& target, const std::string& name, std::string_view color) {
    Dye(target.FindChild(BoxerUtils::Head + "/" + name), color);
}

} // namespace Zembra::Korvan
