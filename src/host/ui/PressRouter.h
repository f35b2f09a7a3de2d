#pragma once

#include "host/input/Input.h"
#include "host/ui/HitArea.h"
#include "host/ui/ScrollPanel.h"

#include <map>

namespace Zembra::inline Host {

/// Follows each finger, and tells the recognizers and the hit area that has captured it. Use `Scoped<PressRouter>()`.
class PressRouter {
public:
    void Route(const FingerEvent& event);
    /// Ends every touch without a click or a gesture.
    void CancelAll();

private:
    struct Touch {
        Ref<HitArea> area;
        Ref<ScrollPanel> scrollPanel = {};
        Vec2 position{0}; ///< Where it landed; once it drags, where it was last.
        bool isDragging = false;
    };

    void Land(const FingerEvent& event);
    void Follow(Touch& touch, Vec2 position);
    void Lift(const FingerEvent& event);

    std::map<int, Touch> touches;
};

} // namespace Zembra::inline Host
