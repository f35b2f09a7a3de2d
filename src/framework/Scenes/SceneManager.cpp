/*
 * Keeps parameters by scene name and runs each load as a routine on the caller's component. The
 * routine starts the load, then polls it once a frame, passing start, progress and stop to the
 * listener. The request with a target stores that name first, for the loading scene to read once
 * it is up.
 */
#include "framework/Scenes/SceneManager.h"

#include "framework/Devs/Dev.h"

namespace Zembra::inline Scenes {
namespace {

template <class... Args>
void Tell(ISceneListener* listener, void (ISceneListener::*step)(Args...), Args... args) {
    // A null listener is skipped; the guard keeps a throwing listener from ending the routine.
    if (listener) Guard("scene listener", [&] { (listener->*step)(args...); });
}

} // namespace

void SceneManager::SetSceneParams(const std::string& sceneName, std::shared_ptr<SceneParam> param) {
    sceneParams[sceneName] = std::move(param);
}

std::shared_ptr<SceneParam> SceneManager::GetSceneParams(const std::string& sceneName) const {
    const auto found = sceneParams.find(sceneName);
    return found == sceneParams.end() ? nullptr : found->second;
}

void SceneManager::LoadLevelAsync(const std::string& levelName, Component& component, ISceneListener* listener) {
    Dev::Log::D("!!!!!!!!!", levelName);
    component.StartRoutine(Load(levelName, listener));
}

void SceneManager::LoadLevelAsync(const std::string& loadingLevelName, const std::string& target, Component& component,
                                  ISceneListener* listener) {
    Dev::Log::D("loadingLevelName  : ", loadingLevelName, " targetLevelName ：  ", target);
    // A request made during a load must not redirect the loading scene, so the target changes only
    // when the loader is idle.
    if (!SceneLoader::IsLoading()) targetLevelName = target;
    component.StartRoutine(Load(loadingLevelName, listener));
}

// The name is taken by value because the routine outlives the call: a reference could dangle after
// the first wait.
Routine SceneManager::Load(std::string levelName, ISceneListener* listener) {
    Tell(listener, &ISceneListener::OnStartLoading);
    const std::shared_ptr<const SceneLoad> load = async = SceneLoader::Load(levelName);
    // A request during a load is answered by that load, so the log names the scene that is coming.
    Dev::Log::D("Loading:  ", load->scene);
    if (load->scene != levelName) Dev::Log::D("Ignored while loading:  ", levelName);
    while (!load->isDone) {
        Dev::Log::D("Scene Loading");
        Tell(listener, &ISceneListener::OnProgressLoading, load->progress);
        co_await NextFrame();
    }
    Tell(listener, &ISceneListener::OnStopLoading);
}

} // namespace Zembra::inline Scenes
