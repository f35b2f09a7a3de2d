#pragma once

#include "host/ui/TextLayout.h"
#include "host/ui/Widget.h"

namespace Zembra::inline Host {

/// A text. It wraps at the width of `size` and shrinks until it fits; a side of 0 is as large as the text needs.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };
    /// A `BoxSide`, or the same one as the pivot.
    enum class Align { AsPivot = -1, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

    std::string text;
    std::shared_ptr<Font> font; ///< Null for "Fonts/text".
    float fontSize = 20;        ///< The largest that it is drawn at.
    Align align = Align::AsPivot;
    bool wrap = true;
    bool upperCase = false;   ///< Changes what is drawn, not `text`.
    float lineSpacing = 1.2f; ///< In font sizes, as is the next.
    float letterSpacing = 0;
    Effect effect = Effect::None;
    Color effectColor{0, 0, 0, 0.8f};
    float effectSize = 1.5f; ///< The outline's width or the shadow's distance.

    const TextLayout& Layout() const;

    Vec2 ActualSize() const override;
    void Paint(Painter& painter) const override;
    void Describe(Fields& fields) override;

protected:
    enum class GlyphEdge { Lower, Upper };

    /// The colour of each glyph's two lower or two upper vertices. Effects keep their own.
    virtual Color VertexColor(GlyphEdge) const { return color; }

private:
    mutable std::optional<TextLayout> layout;
};

} // namespace Zembra::inline Host
