"""UI/Bout: the bout's keys and gauges, the gym's markers and the finger hints."""

from . import emblems, figure, gear
from .palette import BLUE, CHARCOAL, GOLD, INK, ORANGE, PAPER, RED, SKIN, SLATE, STEEL, WHITE, darker, lighter
from .shapes import box, oval, polar, polygon, slanted, sunburst
from .sprite import Sprite, icon
from .svg import clip, fade, fill, line, place, radial, shadowed, solid, text

KEY_SIZE = 104
RAGE_TRACK = oval(50, 50, 37.5)


def key(picture, caption, rim=PAPER, glow=SLATE):
    """A round key of the bout, with its name across the bottom."""
    disc = oval(50, 48, 43)
    plate = slanted(14, 77, 72, 20)
    return (fade(radial(disc, lighter(glow, 0.15), glow, darker(glow, 0.6)), 0.9) + clip(picture, disc)
            + line(disc, INK, 7) + line(disc, rim, 3.5) + line(plate, INK, 3.5) + fill(plate, rim)
            + text(caption, 50, 87, 20, INK, spacing=0.06))


def _sway():
    """A boxer leaning away, with his after-image where he stood."""
    return fade(figure.hero(figure.GUARD, 52, 140, 0.68), 0.28) + figure.hero(figure.DODGE, 62, 136, 0.72)


def _whirl():
    """Tongues of fire that chase each other round the rage key."""
    tongue = "M18 40C20 14 50 0 76 6C60 8 52 14 50 20Z"
    return "".join(place(fill(tongue, colour), 50, 50, size, angle + lag)
                   for colour, size, lag in ((RED, 96, 0), (ORANGE, 88, 14), (GOLD, 79, 28))
                   for angle in range(0, 360, 40))


def _rage_gauge():
    """A dim flame inside the empty track that the rage ring fills."""
    return (fill(oval(50, 50, 45), INK, 0.85) + line(oval(50, 50, 45), STEEL, 1.5) + line(RAGE_TRACK, SLATE, 9)
            + fade(place(emblems.flame(), 50, 43, 38), 0.55) + text("RAGE", 50, 69, 17, PAPER, spacing=0.06))


BLOCK_KEY = key(place(gear.glove(), 30, 47, 58, 6) + place(gear.glove(), 70, 47, 58, -6, True), "BLOCK")
DODGE_KEY = key(_sway(), "DODGE")
CLINCH_KEY = key(figure.rival(figure.CLINCH, 74, 112, 0.52) + figure.hero(figure.CLINCH, 26, 112, 0.52), "CLINCH",
                 lighter(BLUE, 0.4), darker(BLUE, 0.4))
RAGE_KEY = key(place(emblems.flame(), 50, 42, 84) + place(gear.glove(), 50, 54, 50), "RAGE", GOLD, RED)


def finger():
    """A pointing hand; the fingertip is at (40, 6)."""
    knuckles = (line("M48 40V54M61 44V56M73 49V58", INK, 2) + line("M32 56V66", INK, 2)
                + fill(box(36, 9, 8, 9, 4), lighter(SKIN, 0.6)))
    return (solid(PAPER, "M32 13C32 2 48 2 48 13V38C52 33 61 35 61 42C66 38 73 41 73 47C79 44 85 47 85 54"
                         "C85 68 83 76 77 86H41"
                         "C34 76 22 68 15 56C11 48 20 43 26 49L32 56Z", depth=5, detail=knuckles)
            + solid(RED, box(38, 84, 42, 12, 3), depth=2))


def ripple(colour=WHITE):
    return line(oval(50, 50, 24), colour, 7) + line(oval(50, 50, 43), colour, 4, 0.55)


def swipe(colour=WHITE):
    """A trail that ends in an arrow head; points right."""
    return fill(polygon((2, 47), (68, 41), (68, 28), (98, 50), (68, 72), (68, 59), (2, 53)),
                (colour + "20", colour, colour), across=True)


def _marker(picture):
    return solid(CHARCOAL, oval(50, 50, 43), depth=0) + line(oval(50, 50, 41), PAPER, 4) + picture


def _target():
    ticks = "".join("M{} {}L{} {}".format(*polar(50, 50, 32, angle), *polar(50, 50, 43, angle))
                    for angle in range(0, 360, 90))
    return (fill(oval(50, 50, 43), WHITE, 0.25) + line(oval(50, 50, 43), INK, 11)
            + line(oval(50, 50, 43) + ticks, WHITE, 6.5))


def _clock_plate():
    outline = polygon((2, -2), (118, -2), (106, 62), (14, 62))
    return Sprite("UI/Bout.clock_plate", 120, 66, fill(outline, (SLATE, INK), 0.95) + line(outline, STEEL, 1.5)
                  + fill(polygon((14, 61), (106, 61), (105.3, 65), (14.7, 65)), RED))


def _portrait_frame(name, colour):
    inside = box(3, 3, 66, 66, 4)
    return Sprite(f"UI/Bout.{name}", 72, 72, line(inside, INK, 6) + fill(inside, (darker(colour, 0.6), colour))
                  + clip(fill(sunburst(36, 40, 60), WHITE, 0.08), inside) + line(inside, PAPER, 2))


SPRITES = [
    *(icon(f"UI/Bout.key_{name}", drawing, KEY_SIZE)
      for name, drawing in {"block": BLOCK_KEY, "dodge": DODGE_KEY, "clinch": CLINCH_KEY, "rage": RAGE_KEY}.items()),
    icon("UI/Bout.key_pause", fill(oval(50, 50, 44), INK, 0.75) + line(oval(50, 50, 44), PAPER, 5)
         + fill(box(34, 30, 11, 40) + box(55, 30, 11, 40), PAPER), 48),
    icon("UI/Bout.rage_fire", _whirl(), 128),
    icon("UI/Bout.rage_gauge", _rage_gauge(), 88),
    icon("UI/Bout.rage_ring", line(RAGE_TRACK, ORANGE, 9) + line(RAGE_TRACK, GOLD, 3), 88),
    _clock_plate(),
    _portrait_frame("portrait_red", RED),
    _portrait_frame("portrait_blue", BLUE),
    icon("UI/Bout.finger", shadowed(finger()), 80),
    icon("UI/Bout.finger_press", place(ripple(GOLD), 41, 20, 40) + shadowed(place(finger(), 50, 57, 84)), 80),
    icon("UI/Bout.ripple", ripple(), 80),
    icon("UI/Bout.swipe", swipe(), 128),
    icon("UI/Bout.hint_arrow", emblems.arrow(), 56),
    icon("UI/Bout.marker_target", _target(), 96),
    icon("UI/Bout.marker_tap", _marker(place(gear.glove(), 50, 50, 60)), 80),
    *(icon(f"UI/Bout.marker_{name}", _marker(place(emblems.arrow(), 50, 50, 60, turn)), 80)
      for name, turn in {"up": 0, "right": 90, "left": -90}.items()),
]
