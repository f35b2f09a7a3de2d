/*
 * Draws a texture into a debug window whose rectangle is worked out once, on creation.
 * `OnDebugGui` reads only that stored rectangle.
 */
#include "game/Camera/Thumbnail.h"

#include "framework/Devs/Dev.h"
#include "framework/Screens/ScreenHelper.h"
#include "host/ui/DebugGui.h"

namespace Zembra::Korvan {
namespace {
const Registered<Thumbnail> registered;
}

void Thumbnail::Describe(Fields& fields) {
    fields("renderTexture", renderTexture)("position", position)("size", size);
}

void Thumbnail::OnCreate() {
    using Shares = Screens::ScreenHelper;
    // Turns the shares into screen measures. A later change to `position` or `size` does not reach
    // the window, as nothing else here computes the rectangle.
    windowRect = {Shares::GetWidth(position.x), Shares::GetHeight(position.y), Shares::GetWidth(size.x),
                  Shares::GetHeight(size.y)};
    Dev::Log::D("rect:", windowRect.x, ", ", windowRect.y, ", ", windowRect.width, ", ", windowRect.height);
}

void Thumbnail::OnDebugGui() {
    DebugGui::Window(windowRect, "Test", [this] {
        DebugGui::Image({0, 0, windowRect.width, windowRect.height}, renderTexture);
    });
}

} // namespace Zembra::Korvan
