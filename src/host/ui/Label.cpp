/*
 * Turns a label's fields into a laid-out text, keeps that layout until a setting it depends on
 * changes, and paints it over its effect.
 */
#include "host/ui/Label.h"

#include "host/ui/Painter.h"

namespace Zembra::inline Host {
namespace {

const Registered<Label> registered;

} // namespace

const TextLayout& Label::Layout() const {
    const Vec2 share = ShareOf(align == Align::AsPivot ? pivot : static_cast<BoxSide>(align));
    TextSetting setting{text, font, fontSize, size, share, wrap, upperCase, lineSpacing, letterSpacing};
    // The whole setting is compared, so changing a field needs no signal. A reference from an
    // earlier call goes stale once this replaces the layout.
    if (!layout || layout->setting != setting) layout.emplace(std::move(setting));
    return *layout;
}

Vec2 Label::ActualSize() const {
    return size.x > 0 && size.y > 0 ? size : Layout().size;
}

void Label::Paint(Painter& painter) const {
    const TextLayout& set = Layout();
    const Vec2 corner = LocalRect().Min();
    // The effect fades along with the text: its alpha of 0.8 becomes 0.4 when the text's is 0.5.
    const Color behind = effectColor.WithAlpha(effectColor.a * Clamp01(color.a));
    if (effect == Effect::Shadow) painter.DrawText(set, corner + Vec2(effectSize, -effectSize), behind, behind);
    if (effect == Effect::Outline) painter.DrawText(set, corner, behind, behind, effectSize);
    painter.DrawText(set, corner, VertexColor(GlyphEdge::Lower), VertexColor(GlyphEdge::Upper));
}

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("text", text)("font", font)("fontSize", fontSize)("align", align)("wrap", wrap)("upperCase", upperCase);
    fields("lineSpacing", lineSpacing)("letterSpacing", letterSpacing);
    fields("effect", effect)("effectColor", effectColor)("effectSize", effectSize);
}

} // namespace Zembra::inline Host
