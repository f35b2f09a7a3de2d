#pragma once

#include "host/ui/Label.h"

namespace Zembra::Korvan {

/// A label whose glyphs run from one colour to another. Of `color`, only the alpha counts.
class UIGradientLabel : public Label {
public:
    Color colorUp = Colors::white;
    Color colorDown = Colors::white;

    void Describe(Fields& fields) override;

private:
    Color VertexColor(GlyphEdge edge) const override;
};

} // namespace Zembra::Korvan
