#include "framework/Materials/Textures/TextureManager.h"

#include "framework/Devs/Dev.h"
#include "host/render/MeshRenderer.h"

namespace Zembra::inline Materials {

void TextureManager::Set(const Ref<SceneObject>& target, const TextureHelper::TextureInfo& info) const {
    try {
        // The paste changes the texture object itself, so everything that shares it shows the
        // patch. Of `info` only the path and the place count; the block's width and height are not
        // read.
        const std::shared_ptr<Material> material = target->GetComponent<MeshRenderer>()->SharedMaterial();
        if (!material || !material->mainTexture) throw ContentError(target->Name() + " has no texture");
        TextureHelper::replaceTexture(*material->mainTexture, info.path, info.x, info.y);
    } catch (const std::exception& error) {
        Dev::Log::E(error.what());
    }
}

} // namespace Zembra::inline Materials
