#pragma once

#include "host/ui/Widget.h"

namespace Zembra::inline Host {

/// A clipping panel whose content follows any drag that starts in it, also on a button, and then coasts.
/// It places the content itself: unscrolled, the upper left corner of the content's bounds lies at its own.
class ScrollPanel : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    Ref<SceneObject> content;       ///< A child; by default the first.
    Vec2 padding{0};                ///< Room around the content.
    Color barColor{1, 1, 1, 0.35f}; ///< Of the scroll bar, which shows while there is more than fits.
    float wheelStep = 48;           ///< Units for a notch of the mouse wheel.

    ScrollPanel() { clip = true; }

    /// How far it is scrolled from the start, and how far it can be, in units.
    float Scrolled() const { return scrolled; }
    float Range() const { return range; }

    /// Jumps to a share of the range: 0 is the start, 1 the end.
    void ScrollTo(float share);
    /// Ends any overshoot at once.
    void RestrictWithinBounds();
    /// Measures and places the content and the scroll bar now instead of at the frame's end.
    void Refresh();

    /// For the finger that holds it.
    void Hold(bool isHeld);
    void Drag(Vec2 delta);
    /// Moves the content as far as a drag of `notches` times `wheelStep` towards the player would, within its range.
    void Wheel(float notches);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void PlaceBar(const Rect& view);

    Ref<Plate> bar;
    float scrolled = 0;
    float range = 0;
    float speed = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

} // namespace Zembra::inline Host
