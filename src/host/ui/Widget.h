#pragma once

#include "host/ui/Element.h"

namespace Zembra::inline Host {

class Painter;

/// Something to see. This base draws nothing: it is a rectangle to anchor things to.
/// Widgets are drawn by panel depth, then by their own depth, then parents first and siblings in order.
class Widget : public Area {
public:
    Color color = Colors::white; ///< Its alpha does not reach the children; a panel's does.
    int depth = 0;               ///< Raises or lowers it together with everything below its object.

    /// Draws in its object's space.
    virtual void Paint(Painter&) const {}

    void Describe(Fields& fields) override;
};

/// A rectangle of plain colour.
class Plate : public Widget {
public:
    void Paint(Painter& painter) const override;
};

/// Groups everything below its object. Its natural size is the screen's.
class Panel : public Area {
public:
    int depth = 0;     ///< Added to that of the panels above it.
    float alpha = 1;   ///< At 0 everything in it stays active but takes no press.
    bool clip = false; ///< Whether what lies outside its rectangle is cut off and takes no press.

    Vec2 ActualSize() const override;
    void Describe(Fields& fields) override;
};

} // namespace Zembra::inline Host
