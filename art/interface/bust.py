"""The boxer's bust as the menus draw him. The wardrobe's own pictures are photographs of the models (art/boxer)."""

from . import gear
from .palette import HAIR, INK, SKIN, darker
from .shapes import oval
from .svg import fill, line, place, solid

CROP = "M24 44C16 14 34 4 52 4C70 4 84 16 76 44L71 28Q50 20 29 28Z"


def _face(hair):
    features = (line("M32 41L45 45M68 41L55 45", INK, 3.6) + fill(oval(39, 50, 2.8) + oval(61, 50, 2.8), INK)
                + line("M50 50L46 62H53M41 74Q50 71 59 74", darker(SKIN, 0.6), 2.2))
    return (solid(SKIN, oval(24, 52, 5, 8), oval(76, 52, 5, 8), depth=2)
            + solid(SKIN, "M25 38C25 4 75 4 75 38L73 68L62 88H38L27 68Z", depth=6, detail=features)
            + solid(HAIR, hair, depth=3, ink=1.8))


def _torso():
    lines = "M50 32V84M27 48Q38 58 50 51Q62 58 73 48M39 65H61M40 76H60M30 28L46 31M70 28L54 31"
    muscles = line(lines, darker(SKIN, 0.45), 1.8) + line("M26 42L25 60M74 42L75 60", INK, 2.2)
    return solid(SKIN, "M40 8H60Q60 20 76 24C92 26 95 40 94 50L96 72H80L75 58L68 92H32L25 58L20 72H4L6 50"
                       "C5 40 8 26 24 24Q40 20 40 8Z",
                 detail=muscles)


def portrait():
    return (place(_torso(), 50, 76, 48) + place(_face(CROP), 50, 34, 62) + place(gear.glove(), 20, 72, 48, 14, True)
            + place(gear.glove(), 80, 72, 48, -14))
