#pragma once

#include "host/core/Log.h"
#include "host/core/Math.h"

#include <fmt/core.h>

#include <string>

/// Developer aids. Nothing here is shown to the player.
namespace Zembra::Dev {

/// Switches for the two kinds of log line and for the on-screen text.
inline constexpr bool DEBUG = true;
inline constexpr bool ERROR = true;
inline constexpr bool SHOW_TEXT = true;

/// Whether the developer's keys act: in a bout under way, W asks for a clinch, and R and F post a clinch's end, won or
/// lost. A player drums on F and J, where his hands rest, so the game that a player starts leaves them off; the
/// developer programs switch them on (`korvan-dev`, `korvan-drive --developer-keys`).
inline bool keys = false;

/// The holder object of the on-screen debug text.
inline constexpr const char* DEV = "_Dev";

/// Plain lines on the host log, from any thread. The pieces are written one behind the other:
///
///     Dev::Log::D("HandleAction:", name);
///
/// Neither records a fault: use `Guard` or `Faults::Record` for what ordinary play never causes.
namespace Log {

template <class... Pieces>
void Write(const Pieces&... pieces) {
    if (HostLog::IsEnabled()) HostLog::Write((std::string() + ... + fmt::format("{}", pieces)));
}

template <class... Pieces>
void D(const Pieces&... pieces) {
    if constexpr (DEBUG) Write(pieces...);
}

/// For errors; the line looks like any other.
template <class... Pieces>
void E(const Pieces&... pieces) {
    if constexpr (ERROR) Write(pieces...);
}

} // namespace Log

/// Sets the scene's debug text.
void LogGUI(const std::string& message);
/// Logs the message and sets it as the debug text.
void LogAll(const std::string& message);

/// A line in the world for this frame, seen only in a scene with a `DebugLineView`.
void DrawLine(Vec3 start, Vec3 end, Color color = Colors::white);
void DrawRay(Vec3 start, Vec3 direction, Color color);

} // namespace Zembra::Dev
