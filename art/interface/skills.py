"""UI/Public_04: passive skills, rage punches and the banners that announce a rage punch."""

from . import emblems, figure, gear
from .lettering import GILT, block_letters
from .palette import BLUE, GOLD, GREEN, INK, ORANGE, PAPER, PURPLE, RED, SILVER, SLATE, STEEL, WHITE, darker, lighter
from .shapes import chamfered, oval, slanted, sunburst
from .sprite import Sprite, icon
from .svg import clip, fill, line, place, radial, shadowed

TILE = chamfered(4, 4, 92, 92, 15)


def tile(picture, colour, rim=SILVER):
    field = (radial(oval(50, 46, 72), lighter(colour, 0.1), darker(colour, 0.35), darker(colour, 0.8))
             + fill(sunburst(50, 50, 80), WHITE, 0.07))
    return clip(field + shadowed(picture), TILE) + line(TILE, INK, 7, cap="butt") + line(TILE, rim, 3, cap="butt")


def _paired(main, corner):
    return place(main, 45, 46, 68) + place(corner, 70, 70, 40)


def _punch(behind, turn, colour=RED):
    return behind + place(gear.glove(colour), 44, 56, 62, turn)


def _dizzy():
    return (line(oval(50, 24, 32, 9), PAPER, 2)
            + "".join(place(emblems.star(), x, y, 22) for x, y in ((20, 26), (54, 17), (80, 28))))


# In the order of the Skill rows: offence on red, defence on blue, recovery on green.
SKILLS = (
    (_punch(place(emblems.burst(), 64, 36, 62), 45), RED),
    (_punch(place(emblems.flame(), 50, 44, 84), 0), PURPLE),
    (_paired(emblems.heart() + line("M52 28L42 46L58 56L48 78", INK, 5), emblems.arrow()), ORANGE),
    (place(emblems.shield(STEEL), 50, 51, 78) + place(gear.glove(), 50, 48, 38), BLUE),
    (_paired(emblems.shield(GOLD), emblems.stopwatch()), BLUE),
    (place(emblems.wing(), 36, 34, 54, 10, True) + place(gear.glove(), 58, 60, 58, 80), ORANGE),
    (_paired(emblems.bolt(lighter(BLUE, 0.2)), emblems.arrow(GREEN)), BLUE),
    (_paired(emblems.heart(), emblems.cross(PAPER)), GREEN),
    (_paired(gear.bucket(), emblems.heart()), GREEN),
    (figure.hero(figure.KNEEL, 42, 88, 0.52) + place(emblems.arrow(), 77, 32, 32), GREEN),
)

# Name, picture and the sprite of its banner, in the order of the RagePunch rows.
RAGE_PUNCHES = (
    ("HAYMAKER", place(emblems.burst(), 70, 42, 54) + line("M14 80Q8 34 40 20M24 84Q20 70 22 62", PAPER, 3.5)
     + place(gear.glove(GOLD), 48, 52, 62, 70), "UI_tiaobiao_03"),
    ("BELL RINGER", place(gear.bell(), 50, 60, 60) + _dizzy(), "UI_tiaobiao_02"),
    ("SECOND WIND", _punch(place(emblems.bolt(), 68, 44, 70), 25, GOLD), "UI_tiaobiao_04"),
    ("LIFELINE", _punch(place(emblems.heart(GREEN), 64, 36, 54), -10, GOLD), "UI_tiaobiao_01"),
)


def _banner(name, picture, sprite):
    band = slanted(30, 12, 226, 44)
    return Sprite(f"UI/Public_04.{sprite}", 260, 68, line(band, INK, 5) + fill(band, (RED, darker(RED, 0.5)))
                  + block_letters(name, 158, 33, 38, GILT, darker(RED, 0.7))
                  + place(tile(picture, darker(RED, 0.5), GOLD), 34, 34, 66))


SPRITES = [
    *(icon(f"UI/Public_04.skill_{number:02}", tile(*skill), 96) for number, skill in enumerate(SKILLS, 1)),
    *(icon(f"UI/Public_04.rage_{number:02}", tile(picture, darker(RED, 0.5), GOLD), 96)
      for number, (_, picture, _) in enumerate(RAGE_PUNCHES, 1)),
    *(_banner(*punch) for punch in RAGE_PUNCHES),
    icon("UI/Public_04.slot_empty", tile(line("M50 30V70M30 50H70", SILVER, 10, cap="butt"), SLATE, STEEL), 96),
    icon("UI/Public_04.slot_locked", tile(place(emblems.padlock(), 50, 49, 56), SLATE, STEEL), 96),
]
