"""UI/Public_08: the help pictures. Each shows a move on the left and the touch that makes it on the right."""

from . import emblems, hud
from .figure import BLOCK, CLINCH, DODGE, DOWN, HOOK, JAB, KNEEL, STRUCK, UPPERCUT, VICTORY, hero, rival
from .lettering import GILT, block_letters
from .palette import CHARCOAL, GOLD, INK, PAPER, RED, SLATE, STEEL, darker
from .shapes import box, chamfered, oval, polygon
from .sprite import Sprite
from .svg import clip, fill, line, place, radial, shadowed, text

WIDTH, HEIGHT = 440, 220
FLOOR = 204
SCALE = 0.88
TOUCH_X, TOUCH_Y = 352, 118


def _exchange(mine, theirs, gap, flash=None):
    blow = place(emblems.burst(), *flash, 34) if flash else ""
    return rival(theirs, 136 + gap / 2, FLOOR, SCALE) + blow + hero(mine, 136 - gap / 2, FLOOR, SCALE)


def _touch(dx, dy):
    """The hand, with its fingertip this far from the middle of the touch picture."""
    return shadowed(place(hud.finger(), TOUCH_X + dx + 5.5, TOUCH_Y + dy + 24, 55))


def _screen(marks):
    return (fill(box(TOUCH_X - 68, TOUCH_Y - 42, 136, 80, 9), INK)
            + line(box(TOUCH_X - 68, TOUCH_Y - 42, 136, 80, 9), PAPER, 2.5)
            + line(f"M{TOUCH_X} {TOUCH_Y - 38}v72", STEEL, 1) + marks)


def _taps(*offsets):
    return "".join(place(hud.ripple(GOLD), TOUCH_X + dx, TOUCH_Y - 6, 38) for dx in offsets) + _touch(offsets[-1], -6)


def _swipes(*strokes):
    return "".join(place(hud.swipe(GOLD), TOUCH_X + dx, TOUCH_Y + dy, size, turn) for dx, dy, size, turn in strokes)


def _press(key):
    return place(key, TOUCH_X - 6, TOUCH_Y - 2, 96) + _touch(34, 2)


# Heading, move, touch and its caption.
PAGES = (
    ("JAB", _exchange(JAB, STRUCK, 100, (187, 72)), _screen(_taps(-34, 34)), "TAP LEFT OR RIGHT"),
    ("HOOK", _exchange(HOOK, STRUCK, 88, (181, 70)),
     _screen(_swipes((-28, -20, 64, 0), (28, 8, 64, 180)) + _touch(48, 8)), "SLIDE SIDEWAYS"),
    ("UPPERCUT", _exchange(UPPERCUT, STRUCK, 70, (170, 62)),
     _screen(_swipes((-34, -2, 64, -90), (34, -2, 64, -90)) + _touch(34, 12)), "SLIDE UP"),
    ("BLOCK", _exchange(BLOCK, JAB, 140), _press(hud.BLOCK_KEY), "PRESS AND HOLD"),
    ("DODGE", _exchange(DODGE, JAB, 104), _press(hud.DODGE_KEY), "TAP IN TIME"),
    ("CLINCH", _exchange(CLINCH, CLINCH, 70), _press(hud.CLINCH_KEY), "THEN TAP FAST"),
    ("RAGE PUNCH", place(emblems.flame(), 108, 104, 190) + _exchange(HOOK, STRUCK, 88, (181, 70)), _press(hud.RAGE_KEY),
     "WHEN RAGE IS FULL"),
    ("GET UP", hero(KNEEL, 130, FLOOR, 1.15) + place(emblems.arrow(), 222, 80, 56), _screen(_taps(0)), "TAP FAST"),
    ("KNOCK HIM OUT", hero(VICTORY, 54, FLOOR - 12, 0.8) + rival(DOWN, 164, FLOOR + 8, 0.8),
     place(emblems.burst(RED), TOUCH_X, TOUCH_Y, 124) + block_letters("K.O.", TOUCH_X, TOUCH_Y - 2, 62, GILT),
     "THE ONLY WAY TO WIN"),
)


def _page(heading, move, touch, caption):
    frame = chamfered(1, 1, WIDTH - 2, HEIGHT - 2, 16)
    hall = (fill(frame, CHARCOAL) + radial(oval(136, 110, 210, 170), STEEL, SLATE, CHARCOAL)
            + "".join(line(f"M0 {y}H300", colour, 3.5, 0.4) for y, colour in ((84, RED), (114, PAPER), (144, RED)))
            + fill(box(0, 176, 300, 44), (SLATE, STEEL)) + radial(oval(136, FLOOR, 130, 12), INK + "c0", INK + "00"))
    side = (fill(polygon((288, 0), (WIDTH, 0), (WIDTH, HEIGHT), (252, HEIGHT)), CHARCOAL)
            + fill(polygon((288, 0), (WIDTH, 0), (WIDTH, 50), (280, 50)), (RED, darker(RED, 0.2)))
            + line("M288 0L252 220", INK, 3))
    return (clip(hall + move + side, frame) + line(frame, STEEL, 1.5)
            + text(heading, 361, 26, 34 if len(heading) < 11 else 27)
            + touch + text(caption, TOUCH_X - 2, 198, 20, GOLD))


SPRITES = [Sprite(f"UI/Public_08.help_{number:02}", WIDTH, HEIGHT, _page(*page))
           for number, page in enumerate(PAGES, 1)]
