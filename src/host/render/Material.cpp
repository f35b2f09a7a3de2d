/*
 * Loads materials and reaches their fields by name. `Properties` binds each name to a field of
 * this very object, and file reading, `GetFloat` and the setters all go through that table, so a
 * name added there works for each of them.
 */
#include "host/render/Material.h"

#include "host/render/Model.h"

#include <fmt/format.h>

namespace Zembra::inline Host {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".json"});
    if (!file) return Model::Part(path, &Model::materials);

    const Json written = Resources::ReadJson(*file);
    auto material = std::make_shared<Material>();
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    material->name = path.substr(path.rfind('/') + 1);
    try {
        material->Properties().Read(written, {.strict = true});
    } catch (const ContentError& error) {
        throw ContentError(*file + ": " + error.what());
    }
    return material;
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*this);
    // Copying brings the path along; without this, a changed copy would still carry the path of
    // the loaded material.
    copy->path.clear();
    return copy;
}

Fields Material::Properties() {
    Fields fields;
    fields("shader", shader)("blend", blend)("doubleSided", doubleSided);
    fields("_MainTex", mainTexture)("_MainTexScale", textureScale)("_MainTexOffset", textureOffset);
    fields("_Color", color)("_Shininess", shininess)("_Specular", specular)("_Rim", rim);
    return fields;
}

template <class T>
T& Material::Property(std::string_view property) {
    const Fields fields = Properties();
    const Field* field = fields.Find(property);
    // The reference leads to a member of the material, so it outlasts the local `fields`. An
    // unknown name and a wrong type both end in the error below.
    if (T* value = field ? field->As<T>() : nullptr) return *value;
    throw ContentError(fmt::format("the material {} has no property {} of that type", name, property));
}

float Material::GetFloat(std::string_view property) const {
    // `Properties` binds writable fields and so is not const; here the value is only read.
    return const_cast<Material*>(this)->Property<float>(property);
}

void Material::SetFloat(std::string_view property, float value) {
    Property<float>(property) = value;
}

void Material::SetColor(std::string_view property, Color value) {
    Property<Color>(property) = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Property<std::shared_ptr<Texture>>(property) = std::move(value);
}

} // namespace Zembra::inline Host
