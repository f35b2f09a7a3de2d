#pragma once

#include "framework/CS/Singleton.h"
#include "framework/Materials/Textures/TextureHelper.h"
#include "host/scene/SceneObject.h"

namespace Zembra::inline Materials {

/// Loads textures to paint on, and patches those of models.
class TextureManager : public Singleton<TextureManager> {
public:
    enum class TextureState { Normal, Half, Quater };

    /// The size at which textures are loaded. Every device that runs the game takes them whole.
    const TextureState textureState = TextureState::Normal;

    /// A copy of its own. Throws `ContentError` when there is no such texture.
    std::shared_ptr<Texture> Load(const std::string& path) const { return Resources::Require<Texture>(path)->Copy(); }
    std::shared_ptr<Texture> LoadWithState(const std::string& path) const { return Load(path); }

    /// Pastes the whole texture that `info` names into the main texture of the target's renderer. A failure is logged
    /// and changes nothing.
    void Set(const Ref<SceneObject>& target, const TextureHelper::TextureInfo& info) const;
};

} // namespace Zembra::inline Materials
