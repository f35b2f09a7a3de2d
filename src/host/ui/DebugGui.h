#pragma once

#include "host/core/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace Zembra::inline Host {

class Painter;
class Texture;

/// Immediate-mode views for developers: call them from `Component::OnDebugGui`, in every frame that is to show them.
/// Unlike everywhere else, a rectangle is given by its upper left corner, from the upper left of the screen or window.
namespace DebugGui {

void Text(Rect rect, std::string text, Color color = Colors::white);
/// True in the frame in which a finger lands on it.
bool Button(Rect rect, std::string text);
/// Fits the texture into the rectangle, keeping its proportions.
void Image(Rect rect, std::shared_ptr<Texture> texture);
/// A titled box; `content` makes the views inside it.
void Window(Rect rect, std::string title, const std::function<void()>& content);

/// Forgets the last frame's views.
void BeginFrame();
void Paint(Painter& painter);

} // namespace DebugGui
} // namespace Zembra::inline Host
