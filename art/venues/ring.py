"""The ring itself: canvas, apron, posts, pads, ropes and the lamps above it."""
from dataclasses import dataclass

import numpy as np

from common import grids
from common.picture import SLANTED, Picture
from venues import finishes
from venues.finishes import BLUE, CHARCOAL, CREAM, RED

CANVAS_Y = 1.05
_EDGE, _POST, _ROPE = 3.55, 3.36, 3.05  # Distances from the middle.
_ROPE_HEIGHTS = (0.36, 0.66, 0.96, 1.26)
_PADS = (CREAM, BLUE, CREAM, RED)  # In the order of `Stage.around`; player 1 rests in the red corner.
_STEEL = "#8a8e96"


@dataclass
class Style:
    canvas: str
    border: str
    badge: tuple  # The emblem's ground, band and letters.
    motto: str
    ropes: tuple  # From the lowest.
    wear: float  # From 0, new, to 1.
    light: str = "#ffeed8"


def build(stage, style):
    with stage.at(yaw=180):
        stage.floor(_canvas(style), y=CANVAS_Y)
    for side in stage.around():
        apron = finishes.banner(("KORVAN", style.motto), 2 * _EDGE, CANVAS_Y, 56, style.border, style.badge[2])
        stage.wall(apron.weather(0.3, 1.5, 0.1), z=_EDGE)
        _ropes(stage, style.ropes)
        with stage.at(yaw=-45):
            _corner(stage, _PADS[side])
        stage.lamp((1.1, 4.95, 1.1), style.light, 4.6, aim=(0, CANVAS_Y, 0), cone=50, radius=0.2)
        stage.lamp((0, 4.2, 0.2), style.light, 4.2, aim=(0, 2.3, 3.4), cone=50)
        stage.lamp((0, 2.9, 0), style.light, 4.5, aim=(_ROPE, 2.1, _ROPE), cone=24)
        stage.lamp((0, 1.6, 4.7), style.light, 1.6, aim=(0, 0.4, _EDGE), cone=85)


def _canvas(style):
    canvas = Picture(2 * _EDGE, 2 * _EDGE, 170, style.border)
    canvas.rect(0, _EDGE, 5.8, 5.8, style.canvas).rect(0, _EDGE, 5.6, 5.6, style.badge[1], outline=0.035)
    finishes.emblem(canvas, 0, _EDGE, 1.15, *style.badge, style.motto)
    flaking = (canvas.noise(0.5, octaves=6) + style.wear - 0.9) * 1.5
    canvas.fill(flaking * (np.hypot(canvas.x, canvas.y - _EDGE) < 2), style.canvas, alpha=0.5 * style.wear)
    for turn in (0, 90, 180, 270):
        x, y = np.sin(np.radians(turn)), -np.cos(np.radians(turn))
        canvas.text("KORVAN", 3.22 * x, _EDGE + 3.22 * y, 0.3, style.badge[2], SLANTED, turn=turn + 180, alpha=0.7)
        canvas.text(style.motto, 2.35 * x, _EDGE + 2.35 * y, 0.42, style.badge[0], fit=3, turn=turn + 180, alpha=0.7)
    for side, color in ((1, BLUE), (-1, RED)):
        canvas.polygon([(side * x, _EDGE - side * y) for x, y in ((2.9, 2.9), (1.9, 2.9), (2.9, 1.9))], color)
    for x in (-1.75, 0, 1.75):
        canvas.rect(x, _EDGE, 0.012, 2 * _EDGE, "#000000", alpha=0.16)
    random = canvas.random
    for _ in range(int(50 + 250 * style.wear)):
        scuff = random.normal((0, _EDGE), 1.5) + np.cumsum(random.normal(random.normal(0, 0.05, 2), 0.015, (4, 2)), 0)
        canvas.line(scuff, random.uniform(0.008, 0.04), "#281e18", alpha=random.uniform(0.04, 0.1 + 0.14 * style.wear))
    for _ in range(int(3 * style.wear ** 2)):
        spot = random.uniform(-2, 2, 2) + (0, _EDGE)
        for arm in ((0.2, 0.13), (-0.12, 0.2)):
            canvas.line([spot - arm, spot + arm], 0.07, "#6c7074")
    return canvas.weather(0.05 + 0.16 * style.wear, 1.1).weather(0.05, 0.03).weather(0.04, 0.12, 9)


def _ropes(stage, colors):
    for height, color in zip(_ROPE_HEIGHTS, colors):
        y = CANVAS_Y + height
        stage.tube(grids.slack((-_ROPE, y, -_ROPE), (_ROPE, y, -_ROPE), 0.035, 8), 0.024, color, 7, gloss=0.12)
    for x in (-1.05, 1.05):
        stage.box((x, CANVAS_Y + 0.3, -_ROPE + 0.024), (0.04, 0.96, 0.008), "#8c8a84", step=0.5)


def _corner(stage, color):
    """Built on the frame's -z axis, which points at the corner."""
    post, rope = -_POST * 2 ** 0.5, -_ROPE * 2 ** 0.5
    stage.lathe((0, 0, post), ((0, 2.5), (0.06, 2.48), (0.065, 2.42), (0.065, 1.7), (0.065, 1.05), (0.065, 0)),
                _STEEL if color == CREAM else color, 8, gloss=0.4)
    for height in _ROPE_HEIGHTS:
        y = CANVAS_Y + height
        stage.tube([(0, y, post), (0, y, post + 0.1), (0, y, post + 0.14), (0, y, rope)], (0.012, 0.012, 0.04, 0.04),
                   CHARCOAL, gloss=0.3)
    ink = CHARCOAL if color == CREAM else CREAM
    pad = Picture(0.8, 1.24, 190, color).text("KORVAN", 0, 0.62, 0.13, ink, SLANTED, turn=90)
    pad.weather(0.1, 0.1, 3)
    heights = np.linspace(1.42, 0.18, 13)
    radii = np.array([0, 0.15] + [0.165] * 9 + [0.15, 0])
    heights[[0, 1, -2, -1]] = 1.4, 1.38, 0.22, 0.2
    stage.paint(grids.lathe(np.stack([radii, heights], 1), 10, 0.6) + (0, CANVAS_Y, rope + 0.06), pad)
