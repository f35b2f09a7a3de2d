#pragma once

#include <memory>
#include <string>

namespace Zembra::inline Host {

/// The state of one scene load.
struct SceneLoad {
    std::string scene;
    float progress = 0; ///< 0 to 1.
    bool isDone = false;
};

/// Replaces the scene, apart from the objects that are kept across scenes.
namespace SceneLoader {

/// Starts loading "Scenes/" + `scene`. The old scene runs for at least one more frame and takes no clicks meanwhile;
/// the load finishes whether or not the caller lives. A request during a load is ignored and answers that load.
/// A scene that cannot be read ends the run (see `Refusal`), and the old one stays until then.
std::shared_ptr<const SceneLoad> Load(std::string scene);
/// Loads inside this call, or throws `ContentError`. Only between frames: for the first scene, tools and tests.
void LoadNow(const std::string& scene);
bool IsLoading();

/// Empty before the first load.
const std::string& CurrentName();
/// The current scene's place among all scenes, by name; -1 before the first load.
int CurrentIndex();

/// Moves a load on; the engine calls it between frames.
void Step();

} // namespace SceneLoader
} // namespace Zembra::inline Host
