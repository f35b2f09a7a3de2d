#pragma once

#include "framework/Scenes/SceneManager.h"

namespace Zembra {

/// Lives in the loading scene: frees what the last scene used and loads the scene manager's target.
class SceneLoading : public Component, public ISceneListener {
public:
    std::string defaultLoading; ///< Loaded after a short wait when no target was ever named.

    void Describe(Fields& fields) override { fields("defaultLoading", defaultLoading); }

    /// A subclass answers true when it has started a load of its own.
    virtual bool LoadingHandled() { return false; }

    void OnStartLoading() override {}
    void OnProgressLoading(float) override {}
    void OnStopLoading() override {}

protected:
    void OnCreate() override;

    /// Loads a scene with this component as the listener.
    void Load(const std::string& scene) { SceneManager::GetInstance().LoadLevelAsync(scene, *this, this); }
};

} // namespace Zembra
