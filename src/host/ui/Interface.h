#pragma once

#include "host/core/Math.h"
#include "host/core/Ref.h"

#include <string>
#include <vector>

namespace Zembra::inline Host {

class HitArea;

/// What a player could see or press now: active, enabled, not transparent and on the screen. Back to front.
struct InterfaceView {
    struct Text {
        std::string path;
        std::string text;
    };
    struct Image {
        std::string path;
        std::string sprite; ///< Its name, without the atlas.
        float fill;
    };
    struct Target {
        std::string path;
        Vec2 point; ///< Where it takes the press, in units from the lower left.
    };

    std::vector<Text> labels; ///< The host's overlays come last, with the path "overlay".
    std::vector<Image> sprites;
    std::vector<Target> buttons;
};

/// The interface as a whole. A widget is drawn with the nearest camera above its object, whose position is the middle
/// of the screen; without one it is drawn after all cameras, around the world's origin.
namespace Interface {

/// The hit area that would take a press at a point, in units from the lower left; absent when there is none.
Ref<HitArea> HitAt(Vec2 point);
InterfaceView Look();

/// Joins the renderer's frame; the engine calls this once, and the next two in every frame.
void Install();
/// Begins the frame's input and hands it to the overlays, or else to the recognizers and the hit areas.
void HandleInput();
/// Applies every anchor, stretch, grid, table and scroll panel.
void LayOut();

} // namespace Interface
} // namespace Zembra::inline Host
