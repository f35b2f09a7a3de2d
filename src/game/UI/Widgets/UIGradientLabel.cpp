/*
 * Colours each glyph by edge, `colorUp` above and `colorDown` below.
 */
#include "game/UI/Widgets/UIGradientLabel.h"

namespace Zembra::Korvan {
namespace {

const Registered<UIGradientLabel> registered;

} // namespace

Color UIGradientLabel::VertexColor(GlyphEdge edge) const {
    // White leaves the colours as they are, so only alpha is scaled: 0.8 on a label of alpha 0.5
    // gives 0.4.
    return (edge == GlyphEdge::Upper ? colorUp : colorDown) * Colors::white.WithAlpha(color.a);
}

void UIGradientLabel::Describe(Fields& fields) {
    Label::Describe(fields);
    fields("colorUp", colorUp)("colorDown", colorDown);
}

} // namespace Zembra::Korvan
