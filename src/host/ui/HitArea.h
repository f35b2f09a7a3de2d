#pragma once

#include "host/ui/Element.h"

#include <string>

namespace Zembra::inline Host {

/// Takes presses, and keeps them from what lies behind. The topmost enabled one under a finger captures that finger.
/// Without a `size` it covers its object's widget or panel, else the bounds of the children.
class HitArea : public Area {
public:
    /// What the back key takes it for. It clicks the topmost pop-up's `Close` that would take a press, else the topmost
    /// screen's `Back`, else nothing, and the game hears the key.
    enum class BackKey { None, Back, Close };

    Vec2 padding{0}; ///< Reaches this much further on each side.
    BackKey backKey = BackKey::None;
    /// The keyboard's key whose release clicks it, as a press would, while a press could reach it: where it shows,
    /// enabled, and under nothing else. None when empty.
    std::string key;

    Signal<bool> pressed; ///< True when the first finger lands; false when the last lifts, wherever and however.
    Signal<Vec2> dragged; ///< The finger's movement, in units, once it has left the place where it landed.
    Signal<> clicked;     ///< After a release on it, unless the finger dragged something.
    /// A turn of the mouse wheel over it or a part of it, in notches (away from the player is positive), where no
    /// scroll panel takes the turn.
    Signal<float> wheeled;

    bool IsPressed() const { return fingers > 0; }

    Rect LocalRect() const override;
    void Describe(Fields& fields) override;

private:
    friend class PressRouter;

    int fingers = 0;
};

/// A hit area that shows its state on all that is drawn on and below its object, leaving their fields alone.
class Button : public HitArea {
public:
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    float pressedScale = 0.95f;
    Color disabledTint{0.55f, 0.55f, 0.55f, 1};

    void Describe(Fields& fields) override;
};

} // namespace Zembra::inline Host
