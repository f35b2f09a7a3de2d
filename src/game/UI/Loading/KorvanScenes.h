#pragma once

#include "game/Data/KorvanSceneParam.h"
#include "game/Utils/R.h"

/// Scene changes by way of the loading screen. `requester` carries the load's routine.
namespace Zembra::Korvan::KorvanScenes {

/// Stores the scene's parameter in place of any other, and loads the scene.
inline void Load(const std::string& scene, std::shared_ptr<KorvanSceneParam> param, Component& requester) {
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.SetSceneParams(scene, std::move(param));
    scenes.LoadLevelAsync(R::Scene::KorvanLoading, scene, requester);
}

/// The same with a new `Param` of that scene type.
template <class Param>
void LoadAs(const std::string& scene, SceneType sceneType, Component& requester) {
    const auto param = std::make_shared<Param>();
    param->sceneType = sceneType;
    Load(scene, param, requester);
}

inline void LoadMainMenu(Component& requester) {
    LoadAs<KorvanMainMenuParam>(R::Scene::KorvanMainMenu, SceneType::QuickPlay, requester);
}

} // namespace Zembra::Korvan::KorvanScenes
