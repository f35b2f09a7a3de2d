"""UI/Public_07: the customisation categories and the belts."""

from . import emblems, gear
from .palette import (BLUE, BRONZE, GOLD, GREEN, HAIR, INK, LEATHER, ORANGE, PAPER, PURPLE, RED, SILVER, SKIN, SLATE,
                      darker, lighter)
from .shapes import oval
from .sprite import icon
from .svg import fill, line, place, solid

CROP = "M24 44C16 14 34 4 52 4C70 4 84 16 76 44L71 28Q50 20 29 28Z"
QUIFF = "M24 46C14 24 22 12 30 12L32 4L42 8L50 2L57 8L68 4L70 12C80 14 85 26 76 46L70 29Q50 35 30 29Z"
MOUSTACHE = "M50 63C42 58 38 66 28 66C32 76 46 73 50 68C54 73 68 76 72 66C62 66 58 58 50 63Z"
BEARD = "M24 52C24 84 38 97 50 97C62 97 76 84 76 52C70 66 64 66 62 76Q50 84 38 76C36 66 30 66 24 52Z"


def _face(*hair, colour=HAIR):
    features = (line("M32 41L45 45M68 41L55 45", INK, 3.6) + fill(oval(39, 50, 2.8) + oval(61, 50, 2.8), INK)
                + line("M50 50L46 62H53M41 74Q50 71 59 74", darker(SKIN, 0.6), 2.2))
    return (solid(SKIN, oval(24, 52, 5, 8), oval(76, 52, 5, 8), depth=2)
            + solid(SKIN, "M25 38C25 4 75 4 75 38L73 68L62 88H38L27 68Z", depth=6, detail=features)
            + "".join(solid(colour, outline, depth=3, ink=1.8) for outline in hair))


def _torso(marks="", back=False):
    lines = ("M50 22V88M28 40Q42 40 42 56M72 40Q58 40 58 56M30 62Q42 68 44 84M70 62Q58 68 56 84" if back else
             "M50 32V84M27 48Q38 58 50 51Q62 58 73 48M39 65H61M40 76H60M30 28L46 31M70 28L54 31")
    muscles = line(lines, darker(SKIN, 0.45), 1.8) + line("M26 42L25 60M74 42L75 60", INK, 2.2)
    return solid(SKIN, "M40 8H60Q60 20 76 24C92 26 95 40 94 50L96 72H80L75 58L68 92H32L25 58L20 72H4L6 50"
                       "C5 40 8 26 24 24Q40 20 40 8Z",
                 detail=muscles + marks)


def portrait():
    return (place(_torso(), 50, 76, 48) + place(_face(CROP), 50, 34, 62) + place(gear.glove(), 20, 72, 48, 14, True)
            + place(gear.glove(), 80, 72, 48, -14))


def _tattoo(x, y, size):
    return place(emblems.star(darker(BLUE, 0.2)), x, y, size)


CATEGORIES = {
    "body": _torso(),
    "face": _face(),
    "hair": _face(QUIFF),
    "haircolor": _face(QUIFF, colour=ORANGE),
    "moustache": _face(MOUSTACHE),
    "beard": _face(BEARD),
    "gloves": gear.glove(),
    "trunks": gear.trunks(),
    "shoes": gear.boot(),
    "mouthguard": gear.mouthguard(),
    "handwrap": gear.hand_wrap(),
    "tattofront": _torso(_tattoo(50, 44, 40)),
    "tattoback": _torso(place(emblems.wing(BLUE), 67, 42, 34) + place(emblems.wing(BLUE), 33, 42, 34, mirror=True),
                        back=True),
    "tattoshoulder": _torso(_tattoo(16, 40, 26) + _tattoo(84, 40, 26)),
    "belt": gear.belt(),
}

# Strap, metal, jewel and the points of the plate, from the plainest belt to the grandest.
BELTS = (
    (LEATHER, BRONZE, LEATHER, 30),
    (lighter(SLATE, 0.1), BRONZE, RED, 4),
    (BLUE, SILVER, BLUE, 6),
    (RED, SILVER, SLATE, 8),
    (GREEN, GOLD, GREEN, 10),
    (PURPLE, GOLD, PURPLE, 12),
    (PAPER, GOLD, BLUE, 14),
    (RED, GOLD, RED, 16),
)
CROWNED_FROM = 7

SPRITES = [
    *(icon(f"UI/Public_07.type_{name}", drawing, 72) for name, drawing in CATEGORIES.items()),
    *(icon(f"UI/Public_07.belt_{number:02}",
           gear.belt(*look) + place(emblems.crown(), 50, 22, 30) * (number >= CROWNED_FROM), 96)
      for number, look in enumerate(BELTS, 1)),
]
