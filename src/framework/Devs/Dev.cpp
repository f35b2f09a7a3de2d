/*
 * Passes debug text to the host log and to the scene's `GUITextItem`, and lines to
 * `DebugLineView`.
 */
#include "framework/Devs/Dev.h"

#include "framework/Devs/DebugLineView.h"
#include "framework/Devs/GUIItem.h"

namespace Zembra::Dev {

void LogGUI(const std::string& message) {
    if constexpr (SHOW_TEXT) GUITextItem::GetInstance().text = message;
}

void LogAll(const std::string& message) {
    Log::D(message);
    LogGUI(message);
}

void DrawLine(Vec3 start, Vec3 end, Color color) {
    DebugLineView::Add({start, end, color});
}

// The length of `direction` counts: the line ends at `start + direction`.
void DrawRay(Vec3 start, Vec3 direction, Color color) {
    DrawLine(start, start + direction, color);
}

} // namespace Zembra::Dev
