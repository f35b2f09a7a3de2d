/*
 * Unloads unused assets as the scene object is created, then takes the first that applies: a
 * subclass's own load, the scene manager's named target, or the default scene after a two-second
 * wait.
 */
#include "framework/Scenes/SceneLoading.h"

#include "framework/Async/Handler.h"
#include "framework/Devs/Dev.h"
#include "framework/Res/ResManager.h"

namespace Zembra {
namespace {

const Registered<SceneLoading> registered;

constexpr float defaultLoadingDelay = 2;

} // namespace

void SceneLoading::OnCreate() {
    ResManager::UnloadUnusedAssets();
    if (LoadingHandled()) return;

    const SceneManager& scenes = SceneManager::GetInstance();
    if (!scenes.targetLevelName.empty()) return Load(scenes.targetLevelName);
    Dev::Log::D(scenes.CurrentSceneName());
    Handler::GetInstance().HandleDelay({this, [this] { Load(defaultLoading); }}, defaultLoadingDelay);
}

} // namespace Zembra
