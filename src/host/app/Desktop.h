#pragma once

#include "host/app/Engine.h"
#include "host/render/Window.h"

namespace Zembra::inline Host {

/// Runs an engine in a window, with sound, at up to 60 frames a second, until the window is closed or the game quits.
/// `begin` loads the first scene. Throws, with a line for the player, when it cannot start or the game refuses to go on
/// (see `Refusal`); that line is also shown in a message box, unless the video driver draws off the screen.
void RunOnDesktop(EngineOptions engineOptions, const WindowOptions& windowOptions, const std::function<void()>& begin);

} // namespace Zembra::inline Host
