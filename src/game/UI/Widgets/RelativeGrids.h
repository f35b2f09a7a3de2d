#pragma once

#include "host/scene/Component.h"

namespace Zembra::Korvan {

/// Puts its children in cells that are shares of the screen, the first at its own position.
class UIGridRelative : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0; ///< 0 or less makes one line.
    Vec2 relativeCellSize{0};
    bool repositionNow = false; ///< Asks for a layout in the next frame.
    bool sorted = false;        ///< By name, without regard to case.
    bool hideInactive = true;   ///< Whether inactive children take no cell.

    float CellWidth() const;
    float CellHeight() const;
    /// Before its start this only sets `repositionNow`.
    void Reposition();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool started = false;
};

/// Gives the `Grid` on its object cells that are shares of the screen, once, in its first frame.
class UIStretchGrid : public Component {
public:
    Vec2 relativeCellSize{0};
    int maxPerLine = 0;
    bool first = true;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

} // namespace Zembra::Korvan
