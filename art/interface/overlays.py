"""UI/Bout: what covers the whole bout: blood, shade and black. They are stretched, so they are small and soft."""

import random

from .shapes import box, oval, polar
from .sprite import Sprite
from .svg import blur, fade, fill

BLOOD = "#b4080e"
BLACK = "#000000"
WIDTH, HEIGHT = 320, 180


def _vignette(colour, opening):
    """Colour round a clear oval that takes up the share `opening` of the picture."""
    frame = box(-WIDTH, -HEIGHT, 3 * WIDTH, 3 * HEIGHT)
    return blur(fill(frame + oval(WIDTH / 2, HEIGHT / 2, opening * WIDTH / 2, opening * HEIGHT / 2), colour), 20)


def _spatter(x, y, heading, lot):
    """Drops thrown from a point in one direction, smaller the further they fly."""
    drops = ""
    for _ in range(26):
        flight = lot.random() ** 1.6
        place = polar(x, y, 6 + 62 * flight, heading + lot.gauss(0, 22))
        drops += fill(oval(*place, 0.5 + 4.5 * (1 - flight) ** 2 * lot.random()), BLOOD)
    return drops


def _blood():
    lot = random.Random(7)
    sources = ((6, 22, 115), (312, 34, 245), (22, 172, 50), (300, 168, 310), (316, 110, 275))
    return _vignette(BLOOD, 0.9) + blur("".join(_spatter(*source, lot) for source in sources), 0.35)


SPRITES = [
    Sprite("UI/Bout.blood", WIDTH, HEIGHT, _blood()),
    Sprite("UI/Bout.shade", WIDTH, HEIGHT, fade(_vignette(BLACK, 0.9), 0.9)),
    Sprite("UI/Bout.black", 8, 8, fill(box(0, 0, 8, 8), BLACK), (2, 2, 2, 2)),
]
