#pragma once

#include "game/Data/BoxerInfo.h"
#include "host/render/Camera.h"
#include "host/render/MeshRenderer.h"

namespace Zembra::Korvan {

/// Dresses a boxer model: composes his skin and kit into one texture, and puts a face and hair on his head bone.
class RenderBoxer : public Component {
public:
    int width = 512, height = 512; ///< Of the composed texture, in pixels.
    Ref<Camera> renderCamera;      ///< Sees the layers alone.
    Ref<MeshRenderer> targetSmr;   ///< The body; its parent is the model's root.
    std::shared_ptr<Texture> rt;
    /// The layers.
    Ref<MeshRenderer> body, gloves, handWrap, shoes, trunk, tattooBack, tattooChest, tattooHand;
    bool setLocked = true; ///< Whether a boxer who is still locked looks it.

    void Describe(Fields& fields) override;

    /// Puts the look on over the next 13 frames, one piece in each. Of two calls the later one wins.
    void Set(std::shared_ptr<BoxerInfo> info);
    static bool IsHigh();
    /// The colour of his hair and whiskers, written "244,189,57".
    static std::string_view HairColorOf(const Boxer& row);

    /// Places a template on the head bone of `target`, in place of the one of that name. Absent when it is missing.
    static Ref<SceneObject> InitResource(SceneObject& target, const std::string& path, const std::string& newName);
    /// Shows a texture on a layer. The first tattoo of each kind means none, and hides the layer.
    static void InitTexture(MeshRenderer& renderer, const std::string& path);
    /// Gives the renderer a copy of the material, unless it has one.
    static void SetMaterial(MeshRenderer& renderer, const std::string& path);
    static void SetLocked(bool locked, MeshRenderer& renderer, const std::string& normalPath);
    /// `color` is written "244,189,57".
    static void SetTextureColor(MeshRenderer& renderer, std::string_view color);
    /// The same for the model of that name on the head bone of `target`.
    static void SetTextureColor(SceneObject& target, const std::string& name, std::string_view color);

private:
    void OnCreate() override;
    Routine Assemble(std::shared_ptr<BoxerInfo> info);
    void InitFace(const BoxerInfo& info);
    void InitHair(const BoxerInfo& info, const std::string& path, const std::string& newName);
    SceneObject& Model() const { return *targetSmr->Owner().Parent(); }
};

} // namespace Zembra::Korvan
