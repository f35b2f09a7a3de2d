"""UI/Public14: a medallion for each achievement, and its greyed "_not" twin."""

from . import career, emblems, figure, gear, money, skills
from .palette import BLUE, BRONZE, GOLD, GREEN, INK, ORANGE, PURPLE, RED, SILVER, SLATE, WHITE, darker, lighter
from .shapes import oval, spikes, sunburst
from .sprite import icon
from .svg import clip, fill, greyed, line, place, radial, shadowed, solid

SIZE = 80


def _medallion(device, colour, metal, count=""):
    disc = oval(50, 50, 38)
    field = (radial(disc, lighter(colour, 0.1), darker(colour, 0.2), darker(colour, 0.65))
             + fill(sunburst(50, 50, 40), WHITE, 0.08))
    return (solid(metal, spikes(50, 50, (47.5, 44), 20), depth=3, ink=1.8) + line(disc, INK, 3) + clip(field, disc)
            + shadowed(place(device, 50, 49, 62)) + (place(emblems.tag(count, SLATE), 50, 85, 40) if count else ""))


def _championship(number):
    _, colour, metal, *_ = career.CHAMPIONSHIPS[number - 1]
    return emblems.trophy(metal), colour, metal, ("I", "II", "III", "IV", "V")[number - 1]


def _knockdowns(count, glove, metal):
    return place(emblems.burst(), 58, 40, 96) + place(gear.glove(glove), 44, 54, 78, 40), RED, metal, str(count)


def _raised(device):
    return place(device, 44, 48, 88) + place(emblems.arrow(GREEN), 80, 72, 48)


# Sprite number: device, colour, metal and, for some, a count.
MEDALLIONS = {
    1: (emblems.heart(), ORANGE, BRONZE),
    2: (emblems.hourglass(), PURPLE, SILVER),
    3: (emblems.calendar(), ORANGE, GOLD),
    4: (emblems.door(), BLUE, BRONZE),
    5: _championship(1),
    6: _championship(2),
    7: _championship(3),
    24: _championship(4),
    25: _championship(5),
    10: _knockdowns(10, RED, BRONZE),
    11: _knockdowns(30, GREEN, BRONZE),
    12: _knockdowns(50, BLUE, SILVER),
    13: _knockdowns(70, PURPLE, SILVER),
    14: _knockdowns(100, GOLD, GOLD),
    15: (gear.heavy_bag(), BLUE, BRONZE),
    16: (place(gear.dumbbell(RED), 50, 46, 104, -24), BLUE, GOLD, "30"),
    17: (gear.trunks(), PURPLE, BRONZE),
    18: (_raised(gear.dumbbell(SILVER)), ORANGE, BRONZE),
    19: (emblems.shield(), GREEN, SILVER),
    20: (place(skills.tile(*skills.SKILLS[3]), 30, 42, 62, -12) + place(skills.tile(*skills.SKILLS[0]), 68, 60, 62, 10),
         GREEN, GOLD),
    21: (emblems.flame(), PURPLE, SILVER),
    22: (figure.hero(figure.VICTORY, 50, 106, 0.5), ORANGE, SILVER),
    23: (emblems.gift(), GREEN, SILVER),
    8: (gear.ring(), PURPLE, SILVER),
    9: (money.COIN_PILES[2], GREEN, GOLD, "10K"),
}

SPRITES = [sprite for number, look in MEDALLIONS.items() for sprite in (
    icon(f"UI/Public14.achievements_{number:02}", _medallion(*look), SIZE),
    icon(f"UI/Public14.achievements_{number:02}_not", greyed(_medallion(*look)), SIZE),
)]
