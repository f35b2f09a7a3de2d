"""UI/Public_12 and UI/Public_10: what the shop sells and the daily bonus gives."""

from common.content import CONTENT

from . import emblems, gear, money
from .palette import BLUE, GOLD, GREEN, INK, SILVER
from .shapes import chamfered, oval
from .skills import RAGE_PUNCHES, SKILLS, tile
from .sprite import Sprite, icon
from .svg import clip, line, photo, place, radial

SIZE = 120
RING_SIZE = (224, 126)
FIRST_PILE = 2  # coin_01 and money_01 are the single pieces in UI/Kit.


def _lit(drawing):
    return radial(oval(50, 52, 48), GOLD + "70", GOLD + "30", GOLD + "00") + drawing


def _tagged(drawing, words, colour=GREEN):
    return drawing + place(emblems.tag(words, colour), 75, 78, 42, -8)


def _ring(picture):
    """A ring's picture from the venues, framed."""
    frame = chamfered(1, 1, RING_SIZE[0] - 2, RING_SIZE[1] - 2, 12)
    return Sprite(f"UI/Public_10.{picture.stem}shop", *RING_SIZE,
                  clip(photo(picture, *RING_SIZE), frame) + line(frame, SILVER, 1.5))


SPECIALS = {
    "UI_shangpin_01": _tagged(place(emblems.member_card(SILVER), 49, 46, 90, -10), "-50%"),
    "UI_shangpin_02": _tagged(place(money.COIN_PILES[3], 46, 48, 94), "x2"),
    "UI_shangpin_03": place(gear.trunks(BLUE), 50, 34, 62) + place(gear.boot(GOLD), 74, 68, 46)
    + place(gear.glove(), 28, 66, 54, -16),
    "UI_shangpin_04": (place(tile(*SKILLS[3]), 27, 42, 44, -14) + place(tile(*SKILLS[7]), 73, 42, 44, 14)
                       + place(tile(RAGE_PUNCHES[0][1], SKILLS[0][1], GOLD), 50, 58, 56)),
    "UI_shangpin_05": _tagged(place(emblems.member_card(), 49, 46, 90, -10), "x2"),
    "UI_shangpin_06": _tagged(place(emblems.bolt(GOLD), 33, 48, 72) + place(emblems.bolt(GOLD), 60, 48, 84), "x2"),
    "glove_105": gear.glove_pair(GOLD, GOLD, INK),
}

SPRITES = [
    *map(_ring, sorted(CONTENT.glob("UI/Rings/*.png"))),
    *(icon(f"UI/Public_12.{name}", _lit(drawing), SIZE) for name, drawing in SPECIALS.items()),
    *(icon(f"UI/Public_12.{currency}_{number:02}", pile, SIZE)
      for currency, piles in (("coin", money.COIN_PILES), ("money", money.BUCK_PILES))
      for number, pile in enumerate(piles, FIRST_PILE)),
]
