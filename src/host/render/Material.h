#pragma once

#include "host/render/Texture.h"

namespace Zembra::inline Host {

/// How a surface looks. Its properties are plain fields, and can also be reached by the names that files use.
class Material : public Resource {
public:
    enum class Shader { Lit, Unlit };
    /// `Feathered` blends like `Alpha`, but hides what is drawn behind it later: for solid things with soft edges.
    enum class Blend { Opaque, Cutout, Alpha, Feathered, Additive };

    /// A .json file, or a model's material: "Models/boxer#1".
    static std::shared_ptr<Material> Load(const std::string& path);

    /// A material of its own, with the same name and textures.
    std::shared_ptr<Material> Copy() const;

    /// These throw `ContentError` when there is no property of that name and type.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    bool IsTransparent() const { return blend != Blend::Opaque && blend != Blend::Cutout; }

    std::string name; ///< Its file's name, or the name it has in its model.
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    bool doubleSided = false;
    std::shared_ptr<Texture> mainTexture; ///< "_MainTex"; white when absent.
    Vec2 textureScale{1};                 ///< "_MainTexScale"
    Vec2 textureOffset{0};                ///< "_MainTexOffset"
    Color color;                          ///< "_Color"
    float shininess = 0.5f;               ///< "_Shininess": from 0, a broad sheen, to 1, a tight glint.
    float specular = 0;                   ///< "_Specular": the highlight's strength. Without one, drawing is cheaper.
    float rim = 0.3f;                     ///< "_Rim": the strength of the light along the outline.

private:
    Fields Properties();
    template <class T>
    T& Property(std::string_view property);
};

} // namespace Zembra::inline Host
