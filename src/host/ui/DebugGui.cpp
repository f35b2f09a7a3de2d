/*
 * Collects the frame's debug views as closures and paints them later in one go. Each call converts
 * its rectangle to screen space at once, while the enclosing window's corner is known, so the
 * closures need no window state. BeginFrame has to run before the frame's first view, and Paint
 * after the last one. Paint keeps the list, and the next BeginFrame empties it.
 */
#include "host/ui/DebugGui.h"

#include "host/core/Scoped.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/render/Texture.h"
#include "host/ui/Painter.h"
#include "host/ui/TextLayout.h"

#include <algorithm>

namespace Zembra::inline Host::DebugGui {
namespace {

constexpr float fontSize = 14;
constexpr float titleHeight = 20;
constexpr Color windowColor{0, 0, 0, 0.7f};
constexpr Color buttonColor{0.25f, 0.27f, 0.32f, 0.9f};

struct Views {
    std::vector<std::function<void(Painter&)>> strokes;
    // The sum of the corners of the windows now open, measured downwards from the upper left of
    // the screen; zero outside of them.
    Vec2 windowCorner{0};
};

// Flips from downward to upward coordinates. On a screen 1000 high, a rectangle at y = 10 with
// height 20 gets its lower edge at 1000 - 10 - 20 = 970.
Rect OnScreen(const Rect& rect) {
    const Vec2 corner = Scoped<Views>().windowCorner + rect.Min();
    return {corner.x, Screen::Height() - corner.y - rect.height, rect.width, rect.height};
}

void Fill(const Rect& rect, Color color) {
    Scoped<Views>().strokes.emplace_back([box = OnScreen(rect), color](Painter& painter) { painter.Fill(box, color); });
}

void Write(const Rect& rect, std::string text, Vec2 align, Color color) {
    const TextSetting setting{.text = std::move(text), .fontSize = fontSize, .align = align};
    Scoped<Views>().strokes.emplace_back(
        [setting, box = OnScreen(rect), color](Painter& painter) { painter.DrawText(setting, box, color); });
}

} // namespace

void Text(Rect rect, std::string text, Color color) {
    Write(rect, std::move(text), {0, 1}, color);
}

bool Button(Rect rect, std::string text) {
    Fill(rect, buttonColor);
    Write(rect, std::move(text), Vec2(0.5f), Colors::white);
    // Tests this frame's finger events directly, so a button has no state between frames and a
    // held finger does not repeat the press.
    return std::ranges::any_of(Input::Fingers(), [&](const FingerEvent& event) {
        return event.phase == FingerEvent::Phase::Down && OnScreen(rect).Contains(event.position);
    });
}

void Image(Rect rect, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    const Vec2 pixels(texture->Width(), texture->Height());
    // The smaller ratio wins, so neither side overflows: 200 by 100 pixels in a 100 by 100
    // rectangle scale by 0.5 to 100 by 50, centred.
    const Rect box =
        RectAround(OnScreen(rect).Center(), pixels * std::min(rect.width / pixels.x, rect.height / pixels.y));
    Scoped<Views>().strokes.emplace_back(
        [texture, box](Painter& painter) { painter.DrawTexture(texture, box, Colors::white); });
}

void Window(Rect rect, std::string title, const std::function<void()>& content) {
    Fill(rect, windowColor);
    Write({rect.x, rect.y, rect.width, titleHeight}, std::move(title), Vec2(0.5f), Colors::white);
    Vec2& corner = Scoped<Views>().windowCorner;
    // Shifted only after the box and title are recorded, as their rectangle is relative to the
    // outer window. Adding and later subtracting lets windows nest: a view at (10, 30) in a window
    // at (50, 40) lands at (60, 70).
    corner += rect.Min();
    Guard("debug window", content);
    corner -= rect.Min();
}

void BeginFrame() {
    Scoped<Views>() = {};
}

void Paint(Painter& painter) {
    // In the order of the calls, so a window's background lies beneath its content.
    for (const auto& stroke : Scoped<Views>().strokes) stroke(painter);
}

} // namespace Zembra::inline Host::DebugGui
