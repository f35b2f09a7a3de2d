"""Panels, buttons, bars and plain shapes. White pieces take their colour from the layout."""

from .glyphs import CHECK
from .palette import CHARCOAL, GOLD, GREEN, INK, ORANGE, PAPER, RED, SLATE, STEEL, WHITE, darker, lighter, mix
from .shapes import box, chamfered, oval, polygon, slanted, sunburst
from .sprite import Sprite, icon
from .svg import clip, fill, line, place, radial, text

BUTTON_SIZE = (132, 48)
# Slanted pieces have no top or bottom border: stretched as a whole, their edges stay straight.
SLANT_BORDER = (18, 0, 18, 0)
BUTTON_COLOURS = {"red": RED, "green": GREEN, "gold": GOLD, "neutral": STEEL}
CLEAR = "#ffffff00"


def _raised(outline, colour):
    """A key with a lip beneath it. `outline(drop)` is its face, lowered. The host's Button darkens it while pressed."""
    face = outline(0)
    sheen = clip(line(outline(0.8), lighter(colour, 0.5), 1.6, 0.7), face)
    return (line(outline(4), INK, 2) + line(face, INK, 2) + fill(outline(4), darker(colour, 0.55))
            + fill(face, (lighter(colour, 0.12), colour, darker(colour, 0.16))) + sheen)


def _button(path, colour):
    width, height = BUTTON_SIZE
    return Sprite(path, width, height, _raised(lambda drop: slanted(2, 1 + drop, width - 4, height - 6), colour),
                  SLANT_BORDER)


def _round_button(path, colour):
    return Sprite(path, 64, 64, _raised(lambda drop: oval(32, 30 + drop, 28.5), colour))


def _plate(edge):
    """Where a button would be, when there is nothing to press."""
    outline = slanted(2, 3, BUTTON_SIZE[0] - 4, BUTTON_SIZE[1] - 6)
    return fill(outline, INK, 0.75) + line(outline, edge, 1.5)


def _frame(name, colours, edge, cut=14, opacity=1):
    outline = chamfered(1, 1, 94, 94, cut)
    return Sprite(f"UI/Kit.{name}", 96, 96, fill(outline, colours, opacity) + line(outline, edge, 1.5, cap="butt"),
                  (cut + 4,) * 4)


def _title_bar():
    return Sprite("UI/Kit.title_bar", 64, 64, fill(box(0, 56, 64, 8), ("#00000080", "#00000000"))
                  + fill(box(0, 0, 64, 56), (CHARCOAL, INK)) + fill(box(0, 54, 64, 2), RED), (8, 0, 8, 0))


def _header():
    """The red flash behind a screen's or dialog's title, with two slashes after it."""
    slashes = fill(slanted(119, 0, 17, 44), PAPER) + fill(slanted(131, 0, 13, 44), RED)
    return Sprite("UI/Kit.header", 144, 44,
                  fill(slanted(0, 0, 124, 44), (lighter(RED, 0.08), darker(RED, 0.2))) + slashes, (14, 0, 34, 0))


SPRITES = [
    *(_button(f"UI/Kit.button_{name}", colour) for name, colour in BUTTON_COLOURS.items()),
    *(_round_button(f"UI/Kit.round_{name}", BUTTON_COLOURS[name]) for name in ("red", "green", "neutral")),
    _button("UI/Kit.button_disabled", SLATE),
    _button("UI/Kit.UI_anniu_juse", ORANGE),
    _button("UI/Kit.UI_guanggao_anniu", SLATE),
    _button("UI/Public_02.button_10_9@48,18,131,35", GREEN),
    _button("UI/Public_03.button_09_9@37,17,134,30", GREEN),
    Sprite("UI/Public_03.frame_09_9@21,13,41,17", *BUTTON_SIZE, _plate(STEEL), SLANT_BORDER),
    Sprite("UI/Public_02.equipped_01", *BUTTON_SIZE,
           _plate(GOLD) + place(line(CHECK, GOLD, 16, cap="butt"), 26, 24, 20) + text("EQUIPPED", 77, 24, 23, GOLD)),
    Sprite("UI/Public_03.purchased_01", *BUTTON_SIZE, _plate(GREEN) + text("PURCHASED", 66, 24, 23, lighter(GREEN))),
    _frame("panel", (mix(CHARCOAL, SLATE, 0.45), CHARCOAL), STEEL, cut=18),
    _frame("glass", INK, SLATE, opacity=0.8),
    _frame("card", (lighter(SLATE, 0.04), darker(SLATE, 0.2)), mix(SLATE, STEEL, 0.6), cut=10),
    _frame("card_gold", (mix(CHARCOAL, ORANGE, 0.2), CHARCOAL), GOLD, cut=10),
    _frame("well", INK, SLATE, cut=6, opacity=0.7),
    Sprite("UI/Kit.outline", 48, 48, line(chamfered(2, 2, 44, 44, 9), WHITE, 3, cap="butt"), (14,) * 4),
    Sprite("UI/Kit.white", 8, 8, fill(box(0, 0, 8, 8), WHITE), (2,) * 4),
    Sprite("UI/Kit.slant", 96, 40, fill(slanted(0, 0, 96, 40), WHITE), (10, 0, 10, 0)),
    Sprite("UI/Kit.fade_down", 8, 64, fill(box(0, 0, 8, 64), (WHITE, CLEAR))),
    Sprite("UI/Kit.fade_right", 64, 8, fill(box(0, 0, 64, 8), (WHITE, CLEAR), across=True)),
    Sprite("UI/Kit.band", 128, 8, fill(box(0, 0, 128, 8), (CLEAR, WHITE, WHITE, WHITE, CLEAR), across=True)),
    Sprite("UI/Kit.bar_back", 64, 16,
           fill(slanted(1, 0.5, 62, 15), INK, 0.85) + line(slanted(1, 0.5, 62, 15), STEEL, 1), (6, 0, 6, 0)),
    Sprite("UI/Kit.bar_fill", 240, 12, fill(slanted(0, 0, 240, 12), (WHITE, "#f0f0f0", "#b4b4b4"))),
    Sprite("UI/Kit.pointer", 24, 14, fill(polygon((0, 0), (24, 0), (12, 14)), WHITE)),
    icon("UI/Kit.dot", fill(oval(50, 50, 46), WHITE), 16),
    icon("UI/Kit.circle", line(oval(50, 50, 45), WHITE, 7), 96),
    icon("UI/Kit.glow", radial(oval(50, 50, 50), WHITE, "#ffffff90", "#ffffff28", CLEAR), 96),
    icon("UI/Kit.rays", clip(radial(oval(50, 50, 50), WHITE, "#ffffff70", CLEAR), sunburst(50, 50, 60)), 160),
    icon("UI/Kit.badge", fill(oval(50, 50, 48), PAPER) + fill(oval(50, 50, 41), (lighter(RED, 0.1), darker(RED, 0.15))),
         28),
    _title_bar(),
    _header(),
]
