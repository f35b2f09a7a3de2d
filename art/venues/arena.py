"""Ring 5: the world-title arena, a full bowl with ribbon screens and sweeping beams."""
import numpy as np

from common import grids
from common.picture import SLANTED, Picture, rgb
from people import crowd
from venues import finishes, fittings, ring
from venues.finishes import BLUE, GOLD, RED
from venues.stage import Stage

_BAYS = 16
_ICE, _NAVY = "#80b8ff", "#0a1848"
# Each tier's front and back as (distance, height), and its crowd's tint.
_TIERS = (((10.5, 0.6), (16, 3.6), "#c0d0ff"), ((16.2, 4.5), (23, 8.3), "#98b0ff"),
          ((23.2, 9.3), (29, 13.8), "#7080e0"))
_RIBBONS = ((("KORVAN", "WORLD TITLE"), _NAVY, GOLD), (("MAIN EVENT", "KORVAN"), "#a01420", "#ffffff"))
_RING = ring.Style("#3f78d0", "#0c1c50", ("#0c1c50", RED, "#fff4dc"), "WORLD TITLE",
                   (BLUE, "#f4f4f4", RED, "#f4f4f4"), wear=0, light="#fff6ec",
                   pads=(GOLD, BLUE, GOLD, RED), post=GOLD, apron="lit")


def build():
    stage = Stage(ambient="#242c48", haze="#101c40", haze_distance=40)
    ring.build(stage, _RING)
    fittings.ringside(stage, ("KORVAN", "WORLD TITLE", "KORVAN"), _NAVY, GOLD, 2, "#d0d8ff", glow=0.7)
    fittings.ring_rig(stage, "#fff0d8")
    stage.floor(Picture(24, 24, 12, "#2c3450").weather(0.15))
    stage.lathe((0, 0, 0), ((30, 13), (20, 19), (0, 21)), "#070b1c", _BAYS, glow=1)
    for bay in stage.around(_BAYS):
        for index, (front, back, tint) in enumerate(_TIERS):
            _stand(stage, front, back, tint)
            words, ground, ink = _RIBBONS[(index + 1) % 2]
            height = front[1] - (_TIERS[index - 1][1][1] - 0.05 if index else 0)
            stage.wall(finishes.banner(words, _bay_width(front[0]), height, 700 / front[0], ground, ink, 0.9),
                       y=front[1] - height, z=-front[0])
        spot = np.array((_bay_width(15) / 2, 7.4, -15))
        fittings.spotlight(stage, spot, (spot[0] + (4, -4)[bay % 2], 0.5, -9), (_ICE, "#ffd890")[bay % 4 == 0], 3, 0.5)
    for side in stage.around(start=-45):
        _entrance(stage, (GOLD, RED, GOLD, BLUE)[side])
    for _ in stage.around():
        stage.box((0, 4.9, -15.7), (7.3, 3.7, 0.3), "#101218", step=9)
        stage.wall(_screen(), y=5.05, z=-15.5)
    return stage


def _bay_width(distance):
    return 2 * distance * np.tan(np.pi / _BAYS)


def _stand(stage, front, back, tint):
    top, bottom = (np.linspace((-_bay_width(d) / 2, y, -d), (_bay_width(d) / 2, y, -d), 4) for d, y in (back, front))
    grid = np.linspace(top, bottom, 5)
    share = _bay_width((front[0] + back[0]) / 2) / crowd.WIDTH * 1.1
    left = stage.random.uniform(0, 1 - share)
    stage.card("crowd_stand", grid, (left, 0, left + share, min(1, (back[1] - front[1]) / crowd.STAND_RISE * 1.15)),
               rgb(tint) * stage.random.uniform(0.7, 1.15, (5, 4, 1)))
    for across, up in stage.random.random((5, 2)):
        row = top + (bottom - top) * up
        stage.halo(row[0] + (row[-1] - row[0]) * across + (0, 0.2, 0), 0.35, "#e0ecff")


def _screen():
    screen = Picture(7, 3.4, 48).gradient(((0, "#1c50c8"), (3.4, _NAVY)), glow=1)
    screen.fill(np.sin(np.arctan2(screen.y - 1.7, screen.x) * 18) * 5, "#4888ff", alpha=0.2, glow=1)
    for side, color in ((-1, RED), (1, "#58a0ff")):
        finishes.glove(screen, side * 2.6, 1.8, 1.6, color, "#000000", -side, glow=1)
    finishes.emblem(screen, 0, 1.7, 1.4, "#0c1c50", RED, "#ffe8b0", "WORLD TITLE", glow=1)
    return screen


def _entrance(stage, color):
    """A corner's walk-in gate."""
    gate = Picture(2.6, 3.2, 60).gradient(((0, color), (2.4, "#080c20")), glow=0.8)
    for inset in (0.1, 0.4, 0.7):
        gate.rect(0, 1.1 - inset / 2, 2.6 - 2 * inset, 2.8 - inset, color, outline=0.05, glow=2.5 - 2 * inset,
                  halo=0.08)
    stage.wall(gate.text("KORVAN", 0, 2.87, 0.36, "#ffffff", SLANTED, glow=1), z=-10.2)
    stage.box((0, 0, -11.25), (2.8, 3.3, 2), "#101218", step=9)
    stage.solid(grids.place(grids.sheet(1.6, 5, 1, 4), (0, 0.02, -7.7), pitch=-90), "#a01420")
    stage.lamp((0, 2.5, -9), color, 8, reach=8)
