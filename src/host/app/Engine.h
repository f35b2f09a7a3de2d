#pragma once

#include "host/core/Signal.h"
#include "host/prefs/DataFolder.h"
#include "host/time/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace Zembra::inline Host {

/// Everything that a run takes from outside.
struct EngineOptions {
    std::string dataFolder;
    std::vector<std::string> extraContent = {}; ///< Folders searched ahead of the game's content.
    std::optional<std::uint64_t> seed = {};
    /// Given one, the run is simulated: the wall clock starts here and runs with the frames.
    std::optional<Time::WallTime> wallStart = {};
    int pixelWidth = 1280;
    int pixelHeight = 720;
};

/// One run of the host: it owns the data folder and the scene, and knows the order of a frame. It needs no window.
/// There is one at a time.
class Engine {
public:
    /// Throws, with a line for the player, when the content is missing or the data folder cannot be had.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: every component hears `OnQuit`, the scene is destroyed and the preferences are committed.
    ~Engine();

    static Engine& Current();

    /// Runs a frame that is `realSeconds` after the last. `draw` is called when the scene is ready to be seen.
    void RunFrame(float realSeconds, const std::function<void()>& draw = nullptr);

    /// Tells every component that the window has gained or lost the focus.
    void SetFocus(bool focused);

    /// Asks whoever runs the frames to stop after this one.
    void RequestQuit() { quitRequested = true; }
    /// Also after a refusal (see `Refusal`), which whoever runs the frames then reports.
    bool IsQuitRequested() const;

    /// Whether the same input must give the same game, so that worker jobs have to end before the next frame.
    bool IsSimulated() const { return simulated; }

    Signal<> frameBegun; ///< Raised before a frame's input.
    Signal<> quitting;   ///< Raised before any component hears `OnQuit`.

private:
    DataFolder dataFolder;
    bool simulated;
    bool quitRequested = false;
};

} // namespace Zembra::inline Host
