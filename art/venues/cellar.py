"""Ring 1: a back-street club in a brick cellar, lit by bare bulbs and neon."""
import numpy as np

from common import grids
from common.picture import TITLE, Picture
from venues import finishes, fittings, ring
from venues.finishes import BLUE, CREAM, RED
from venues.stage import Stage

_HALF, _HEIGHT = 8.4, 6.6
_AMBER, _MOON, _IRON = "#ffbe70", "#6c9cff", "#3a3430"
_SIGNS = (("THE CELLAR", "#ff3424"), ("KORVAN", "#ff9a20"), ("FIGHT NIGHT", "#30d0ff"), ("LAST ORDERS", "#40ff90"))
_RING = ring.Style("#b9ac90", "#4a2420", ("#3a302a", "#9c2820", "#e4d8bc"), "THE CELLAR",
                   ("#b8a888", "#8c2a22", "#b8a888", "#8c2a22"), wear=1, light="#ffe6c4",
                   pads=("#6a5a44", BLUE, "#6a5a44", RED), post="#5a4a3c", tape="#a8aaa4", apron="boards")


def build():
    stage = Stage(ambient="#26242c", haze="#241a16", haze_distance=30)
    ring.build(stage, _RING)
    fittings.ringside(stage, ("NO BITING", "CASH ONLY", "KORVAN"), "#5a4028", "#d8c8a0", 1, "#ffe0c0",
                      seats=(False, False))
    stage.floor(finishes.courses(Picture(2 * _HALF, 2 * _HALF, 26, "#5a544c"), 1.2, 1.2, 0.03, 0.1).weather(0.3))
    stage.box((0, _HEIGHT, 0), (2 * _HALF, 0.1, 2 * _HALF), "#3a302a", step=2.2)
    for side in stage.around():
        stage.wall(_wall(side), z=-_HALF)
        stage.lamp((0, 3.9, 0.9 - _HALF), _SIGNS[side][1], 2.2, reach=6)
        _ironwork(stage)
        fittings.festoon(stage, (-6.4, 5.1, -6.4), (6.4, 5.1, -6.4), 0.55, 13, (_AMBER,))
        fittings.pendant(stage, (1.6, 5.2, -1.6), _HEIGHT, _AMBER, 0)
        for x in (-3.7, 3.7):
            fittings.pendant(stage, (x, 4.35, 0.7 - _HALF), _HEIGHT, _AMBER, 4)
        with stage.at(yaw=45):
            fittings.crate(stage, (-0.55, 0, -10), 1.1)
            fittings.crate(stage, (-0.3, 1.13, -10.1), 0.8)
            fittings.barrel(stage, (0.6, 0, -9.6), "#8c2a22")
            fittings.barrel(stage, (0.6, 0.9, -9.65), "#2c4a60")
            stage.lamp((0, 4.2, -9.8), _MOON, 5, reach=7)
            stage.lamp((0, 3.4, -7), _AMBER, 3.5, reach=6)
    return stage


def _wall(side):
    wall = Picture(2 * _HALF, _HEIGHT, 60, "#7a4634", seed=side).rect(0, 1.1, 2 * _HALF, 2.2, "#2c4238")
    wall.rect(0, 2.25, 2 * _HALF, 0.12, CREAM, alpha=0.6)
    wall.fill((wall.noise(2.2) - 0.62) * 14, "#9a8c78", alpha=0.7)
    finishes.bricks(wall)
    for index, (x, y) in enumerate(((-4.3, 3.3), (-3.3, 3.15), (3.3, 3.35), (4.25, 3.2), (7.2, 1.9), (-7.3, 2))):
        finishes.poster(wall, x, y, 1.2, index + side)
    for x in (-6.6, 6.6):
        finishes.window(wall, x, 4.1, 1.8, 1.5, ("#3868b8", "#142858"), "#16181c")
    words, color = _SIGNS[side]
    wall.rect(0, 3.75, 4.7, 1.35, "#141012", alpha=0.85)
    wall.rect(0, 3.75, 4.45, 1.12, color, outline=0.035, glow=2, halo=0.12)
    return finishes.neon(wall, words, 0, 3.75, 0.72, color, TITLE).weather(0.15, 0.4)


def _ironwork(stage):
    stage.box((6.4, 0, -6.4), (0.26, _HEIGHT, 0.26), _IRON, step=0.8, gloss=0.1)
    stage.box((0, _HEIGHT - 0.9, -6.4), (2 * _HALF, 0.4, 0.24), _IRON, step=1.6)
    stage.box((0, _HEIGHT - 0.3, -2.2), (2 * _HALF, 0.3, 0.2), _IRON, step=2)
    for side in (-1, 1):
        stage.tube([(side * 6.4, 4.6, -6.4), (side * 5.3, _HEIGHT - 0.85, -6.4)], 0.07, _IRON, 4)
    for y, radius, color in ((5.25, 0.11, "#7a5a40"), (4.98, 0.05, "#8c2a22")):
        stage.tube(np.linspace((-_HALF, y, 0.2 - _HALF), (_HALF, y, 0.2 - _HALF), 12), radius, color, 6, gloss=0.3)
    stage.tube(grids.slack((5.3, 5.25, 0.15 - _HALF), (5.3, 0, 0.15 - _HALF), 0, 5), 0.07, "#7a5a40", gloss=0.3)
