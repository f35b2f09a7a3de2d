"""The logo, and the large words and digits that are shown over a bout or an exercise."""

from . import emblems, gear
from .palette import BLUE, GOLD, GREEN, GREY, INK, ORANGE, PAPER, RED, SILVER, WHITE, darker, lighter
from .shapes import polygon, slanted, spikes
from .sprite import Sprite
from .svg import fill, line, place, shadowed, text

IVORY = (WHITE, PAPER, "#d9cdb4")
GILT = (lighter(GOLD, 0.8), GOLD, ORANGE)
LOGO_SIZE = (400, 210)
# The corners of the flash behind "K.O.", in a 100 by 100 box.
KO_FLASH = ((50, 3), (57, 20), (72, 6), (73, 24), (94, 16), (84, 38), (98, 48), (85, 58), (95, 80), (74, 76), (72, 95),
            (57, 82), (47, 97), (41, 81), (24, 93), (25, 75), (4, 79), (15, 59), (2, 47), (16, 39), (8, 17), (28, 24),
            (29, 5), (43, 20))


def block_letters(words, x, y, size, face=IVORY, side=RED):
    """Capitals with depth: a face, a coloured side and one contour round both."""
    ink, steps = size * 0.035, 6
    offsets = [size * 0.055 * step / steps for step in range(steps, -1, -1)]
    return ("".join(text(words, x + shift * 0.6, y + shift, size, INK, ink) for shift in offsets)
            + "".join(text(words, x + shift * 0.6, y + shift, size, side) for shift in offsets)
            + text(words, x, y, size, face, ink * 0.25))


def logo():
    ribbon = slanted(92, 166, 216, 30)
    stars = "".join(fill(spikes(x, 181.5, (7, 3), 5), GOLD) for x in (116, 284))
    gloves = place(gear.glove(), 159, 43, 84, 72, True) + place(gear.glove(BLUE), 243, 43, 84, -72)
    return shadowed(place(emblems.burst(), 201, 38, 76) + gloves + block_letters("KORVAN", 196, 112, 128)
                    + line(ribbon, INK, 6) + fill(ribbon, (RED, darker(RED, 0.2))) + stars
                    + text("BOXING", 200, 181, 26, PAPER, spacing=0.4), 3, 3)


def _streak(width, height, colour):
    """A torn band of colour behind a word."""
    rows = ((0.10, 0.95, 0.22, 0.10), (0.03, 0.99, 0.34, 0.36), (0.01, 0.88, 0.72, 0.08))
    return "".join(fill(slanted(left * width, top * height, (right - left) * width, tall * height),
                        (colour, darker(colour, 0.3)))
                   for left, right, top, tall in rows)


def _word(name, words, width, size, face=IVORY, side=RED, behind=None):
    height = round(size * 1.05)
    backing = _streak(width, height, behind) if behind else ""
    return Sprite(f"UI/Bout.{name}", width, height,
                  shadowed(backing + block_letters(words, width / 2 - size * 0.02, height * 0.46, size, face, side)))


def _verdict(name, words, width, colour):
    return _word(name, words, width, 56, (lighter(colour, 0.7), lighter(colour, 0.1), colour), darker(colour, 0.55))


def _knockout():
    flash = polygon(*((170 + (x - 50) * 3.4, y * 2.2) for x, y in KO_FLASH))
    return Sprite("UI/Bout.title_ko", 340, 220, line(flash, INK, 6) + fill(flash, (RED, darker(RED, 0.35)))
                  + block_letters("K.O.", 172, 106, 170, GILT, darker(ORANGE, 0.55)))


SPRITES = [
    Sprite("UI/Kit.logo", *LOGO_SIZE, logo()),
    _word("versus", "VS", 110, 100, GILT),
    _word("title_round", "ROUND", 260, 110),
    *(_word(f"03_{digit:02}", str(digit), 72, 110, GILT) for digit in range(10)),
    _word("title_fight", "FIGHT!", 420, 130, side=darker(RED, 0.55), behind=RED),
    _knockout(),
    _word("title_win", "YOU WIN", 420, 104, GILT, darker(ORANGE, 0.55), RED),
    _word("title_lose", "YOU LOSE", 440, 104, (WHITE, SILVER, GREY), darker(BLUE, 0.7), darker(BLUE, 0.4)),
    _word("title_timeup", "TIME'S UP", 400, 88, side=darker(RED, 0.55), behind=RED),
    _verdict("perfect", "PERFECT!", 200, GOLD),
    _verdict("good", "GOOD", 130, GREEN),
    _verdict("notgood", "NOT GOOD", 210, BLUE),
    _verdict("miss", "MISS", 120, RED),
]
