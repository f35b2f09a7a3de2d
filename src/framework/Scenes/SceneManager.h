#pragma once

#include "framework/CS/Singleton.h"
#include "host/scene/Component.h"
#include "host/scene/SceneLoader.h"

#include <map>

namespace Zembra::inline Scenes {

/// Base of what one scene hands to the next.
class SceneParam {
public:
    virtual ~SceneParam() = default;
};

/// Follows a scene load. Each step runs inside the guard.
class ISceneListener {
public:
    virtual ~ISceneListener() = default;

    virtual void OnStartLoading() = 0;
    /// In each frame of the load; 0 to 1.
    virtual void OnProgressLoading(float progress) = 0;
    /// Heard only when the load's component outlives the old scene.
    virtual void OnStopLoading() = 0;
};

/// Switches scenes and keeps their parameters.
class SceneManager : public Singleton<SceneManager> {
public:
    /// The scene that the loading scene is to load. Nothing clears it.
    std::string targetLevelName;

    /// Replaces the scene's earlier parameters.
    void SetSceneParams(const std::string& sceneName, std::shared_ptr<SceneParam> param);
    /// Null when none were stored.
    std::shared_ptr<SceneParam> GetSceneParams(const std::string& sceneName) const;

    int CurrentScene() const { return SceneLoader::CurrentIndex(); }
    const std::string& CurrentSceneName() const { return SceneLoader::CurrentName(); }
    /// The latest load; null before the first.
    std::shared_ptr<const SceneLoad> Async() const { return async; }

    /// Loads a scene directly. `listener` is told for as long as `component` lives, and must live as long.
    void LoadLevelAsync(const std::string& levelName, Component& component, ISceneListener* listener = nullptr);
    /// Loads the loading scene, which then loads the target. While a load runs, the first request stands.
    void LoadLevelAsync(const std::string& loadingLevelName, const std::string& target, Component& component,
                        ISceneListener* listener = nullptr);

private:
    Routine Load(std::string levelName, ISceneListener* listener);

    std::map<std::string, std::shared_ptr<SceneParam>> sceneParams;
    std::shared_ptr<const SceneLoad> async;
};

} // namespace Zembra::inline Scenes
