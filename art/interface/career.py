"""UI/Public_06: each championship's title, its badge, and the badge once it is won."""

from . import emblems, gear
from .lettering import block_letters
from .palette import BLUE, BRONZE, GOLD, GREEN, INK, PAPER, PURPLE, RED, SILVER, WHITE, darker, lighter
from .shapes import oval, polygon, slanted, spikes, sunburst
from .sprite import Sprite, icon
from .svg import clip, fill, line, place, radial, shadowed, solid, text

BADGE_SIZE = 200
SHIELD = "M50 10C61 16 72 18 83 18C85 54 76 78 50 92C24 78 15 54 17 18C28 18 39 16 50 10Z"
PENNANT = polygon((18, 14), (82, 14), (82, 70), (50, 92), (18, 70))

# Name, colour, metal, outline and device.
CHAMPIONSHIPS = (
    ("NOVICES", GREEN, BRONZE, oval(50, 51, 37), place(gear.glove(), 50, 47, 46, 12)),
    ("FIGHTERS", BLUE, BRONZE, spikes(50, 51, (41,), 6), place(gear.glove_pair(RED, RED), 50, 46, 56)),
    ("ULTIMATE", PURPLE, SILVER, PENNANT, place(emblems.trophy(SILVER), 50, 45, 46)),
    ("WARRIORS", RED, SILVER, SHIELD, place(emblems.flame(), 50, 44, 48) + place(gear.glove(GOLD), 50, 52, 30)),
    ("HEROES", darker(RED, 0.3), GOLD, spikes(50, 51, (43, 38), 16),
     place(gear.belt(INK), 50, 52, 62) + place(emblems.crown(), 50, 29, 28)),
)


def badge(number):
    _, colour, metal, outline, device = CHAMPIONSHIPS[number - 1]
    field = (radial(oval(50, 46, 56), lighter(colour, 0.15), colour, darker(colour, 0.7))
             + fill(sunburst(50, 48, 70), WHITE, 0.09))
    stars = "".join(place(emblems.star(lighter(metal, 0.3)), 50 + 11 * (index - (number - 1) / 2), 76, 10)
                    for index in range(number))
    tails = polygon((8, 73), (92, 73), (87, 79.5), (92, 86), (8, 86), (13, 79.5))
    return (solid(metal, outline, depth=2, ink=1.3)
            + place(line(outline, INK, 2.4) + clip(field, outline), 50, 50.2, 86)
            + shadowed(device, 1.2, 1) + solid(darker(colour, 0.45), tails, depth=1, ink=1.2)
            + solid(darker(colour, 0.15), polygon((18, 69), (82, 69), (82, 83), (18, 83)), depth=1.2, ink=1.2) + stars)


def _won(number):
    ribbon = slanted(24, 83, 52, 14)
    return (radial(oval(50, 50, 50), GOLD, GOLD + "80", GOLD + "00") + emblems.laurel()
            + place(badge(number), 50, 46, 80)
            + solid(GOLD, ribbon, depth=1, ink=1.2) + text("CHAMPION", 50, 90, 12.5, INK))


def _title(name, colour):
    return (block_letters(name, 118, 26, 50, side=darker(colour, 0.15))
            + text("CHAMPIONSHIP", 120, 61, 18, PAPER, 1.5, spacing=0.28))


SPRITES = [sprite for number, (name, colour, *_) in enumerate(CHAMPIONSHIPS, 1) for sprite in (
    Sprite(f"UI/Public_06.career_title_{number}", 240, 72, _title(name, colour)),
    icon(f"UI/Public_06.career_{number}", badge(number), BADGE_SIZE),
    icon(f"UI/Public_06.career_{number}_won", _won(number), BADGE_SIZE),
)]
