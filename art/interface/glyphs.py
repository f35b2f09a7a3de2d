"""UI/Kit's small pictures: white pictograms ("glyph_") for buttons and coloured icons ("icon_") for menus."""

from . import emblems, gear, money
from .palette import BLUE, GOLD, GREEN, INK, ORANGE, RED, SILVER, WHITE
from .shapes import box, oval, polygon, spikes
from .sprite import icon
from .svg import fill, line, place, stencil, text
from .bust import portrait

CHECK = "M14 52L39 76L87 24"
CHEVRON = "M34 14L68 50L34 86"


def _stroke(outline, width=15):
    return line(outline, WHITE, width, cap="butt")


def _shape(*outlines):
    return "".join(fill(outline, WHITE) for outline in outlines)


GLYPHS = {
    "check": _stroke(CHECK),
    "close": _stroke("M19 19L81 81M81 19L19 81"),
    "plus": _stroke("M50 12V88M12 50H88", 19),
    "minus": _stroke("M12 50H88", 19),
    "right": _stroke(CHEVRON, 17),
    "left": place(_stroke(CHEVRON, 17), 50, 50, mirror=True),
    "back": _stroke("M50 16L17 50L50 84M19 50H90"),
    "play": _shape(polygon((26, 12), (88, 50), (26, 88))),
    "restart": _stroke("M73 29A32 32 0 1 0 81 60", 13) + _shape(polygon((90, 10), (90, 46), (54, 44))),
    "home": _shape("M50 8L96 50H83V90H59V62H41V90H17V50H4Z"),
    "options": _shape(spikes(50, 50, (46, 46, 34, 33, 34), 8) + oval(50, 50, 15)),
    "sound": _shape("M6 36H24L50 14V86L24 64H6Z") + line("M63 36Q73 50 63 64M76 22Q98 50 76 78", WHITE, 8),
    "music": _shape("M32 18L88 6V70H79V28L41 36V80H32Z", oval(25, 80, 16, 13), oval(72, 70, 16, 13)),
    "notice": _shape("M50 6Q57 6 57 13C84 20 70 56 90 70V77H10V70C30 56 16 20 43 13Q43 6 50 6Z",
                     "M38 83H62A12 12 0 0 1 38 83Z"),
    "help": line(oval(50, 50, 42), WHITE, 8) + text("?", 50, 51, 72, WHITE, lean=False),
    "info": line(oval(50, 50, 42), WHITE, 8) + _shape(oval(50, 30, 7), box(44, 43, 12, 32)),
    "more": _shape(*(box(x, y, 35, 35, 5) for x in (11, 54) for y in (11, 54))),
    "cart": line("M6 14H20L33 68H80", WHITE, 8) + _shape("M22 24H94L84 56H30Z", oval(38, 84, 8), oval(75, 84, 8)),
    "video": _shape(box(6, 18, 88, 64, 12) + polygon((39, 33), (68, 50), (39, 67))),
    "edit": _shape("M10 90L15 66L34 85ZM20 60L58 22L78 42L40 80ZM63 17L74 6L94 26L83 37Z"),
    "clock": line(oval(50, 50, 41), WHITE, 9) + line("M50 27V52L67 62", WHITE, 9),
    "star": _shape(spikes(50, 54, (48, 22), 5)),
    "lock": stencil(emblems.padlock()),
    "trophy": stencil(emblems.trophy()),
    "glove": stencil(gear.glove(ink=3.5)),
    "dumbbell": stencil(gear.dumbbell(SILVER)),
}

ICONS = {
    "career": emblems.trophy(),
    "quickplay": gear.glove_pair(),
    "gym": place(gear.dumbbell(RED), 50, 50, 96, -24),
    "profile": portrait(),
    "shop": money.COIN_PILES[-1],
    "achievements": emblems.medal(),
    "daily": emblems.calendar(),
    "gift": emblems.gift(),
    "belt": gear.belt(),
    "bell": gear.bell(),
    "lock": emblems.padlock(),
    "star": emblems.star(),
    "sandbag": gear.heavy_bag(),
    "reflexbag": gear.speed_bag(),
    "squat": gear.dumbbell(BLUE),
    "power": place(gear.glove(ORANGE), 50, 50, 94, 20),
    "resistance": emblems.shield(GOLD),
    "speed": emblems.wing(),
    "stamina": emblems.bolt(),
    "health": emblems.heart(),
    "done": fill(oval(50, 50, 48), INK) + fill(oval(50, 50, 44), GREEN) + place(_stroke(CHECK, 19), 50, 51, 60),
}

SPRITES = [
    *(icon(f"UI/Kit.glyph_{name}", drawing, 40) for name, drawing in GLYPHS.items()),
    *(icon(f"UI/Kit.icon_{name}", drawing, 96) for name, drawing in ICONS.items()),
    icon("UI/Kit.coin_01", money.coin(), 48),
    icon("UI/Kit.money_01", money.bucks(), 48),
    icon("UI/Kit.energy", emblems.bolt(GOLD), 48),
]
