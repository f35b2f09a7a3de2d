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
    pads: tuple = _PADS
    post: str = _STEEL  # The neutral corners' posts.
    tape: str = ""  # Bands of tape round the ropes, and over the pads' seams.
    rope_glow: float = 0  # Ropes lit from within.
    apron: str = "banner"  # "banner", "boards", "velvet" or "lit"


def build(stage, style):
    with stage.at(yaw=180):
        stage.floor(_canvas(style), y=CANVAS_Y)
    for side in stage.around():
        _apron(stage, style, side)
        _ropes(stage, style)
        with stage.at(yaw=-45):
            _corner(stage, style, style.pads[side])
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


def _apron(stage, style, side):
    """The skirt below the canvas, facing out. It is the ring's sign, so each venue dresses it its own way."""
    words = ("KORVAN", style.motto)
    if style.apron == "boards":  # Plywood with the club's name painted on by hand, and years of kicks.
        apron = finishes.courses(Picture(2 * _EDGE, CANVAS_Y, 56, style.border), 1.22, 2.44, 0.01, 0.12, stagger=0)
        apron.text(words[side % 2], 0.1 * side - 0.15, 0.55, 0.42, style.badge[2], SLANTED, fit=4.6, alpha=0.8)
        apron.weather(0.45, 0.8).weather(0.3, 0.05, 6)
    elif style.apron == "velvet":  # Draped velvet with a gold fringe.
        apron = Picture(2 * _EDGE, CANVAS_Y, 56, style.border)
        apron.shade(0.75 + 0.3 * np.sin(apron.x * 14 + np.sin(apron.x * 3)) ** 2)
        apron.rect(0, 0.97, 2 * _EDGE, 0.06, style.badge[2]).rect(0, 0.08, 2 * _EDGE, 0.1, style.badge[2])
        apron.fill(np.sin(apron.x * 300) * 2 * (apron.y < 0.08), style.badge[2])
        finishes.emblem(apron, 0, 0.52, 0.36, *style.badge, style.motto)
    elif style.apron == "lit":  # A screen of light under the ropes, as the broadcasters like it.
        apron = Picture(2 * _EDGE, CANVAS_Y, 56, style.border, glow=0.7)
        apron.gradient(((0, "#04081c"), (CANVAS_Y, style.border)), glow=0.9)
        for x in (-2.3, 2.3):
            apron.text(words[0], x, 0.55, 0.46, "#ffffff", SLANTED, fit=2.4, glow=1.6, halo=0.06)
        finishes.emblem(apron, 0, 0.53, 0.42, *style.badge, style.motto, glow=1.2)
        apron.rect(0, 1.0, 2 * _EDGE, 0.05, style.badge[1], glow=2.5, halo=0.04)
        apron.rect(0, 0.06, 2 * _EDGE, 0.04, style.badge[1], glow=2.5, halo=0.04)
    else:
        apron = finishes.banner(words, 2 * _EDGE, CANVAS_Y, 56, style.border, style.badge[2])
        apron.weather(0.3, 1.5, 0.1)
    stage.wall(apron, z=_EDGE)
    if style.apron == "lit":
        stage.lamp((0, 0.3, _EDGE + 0.6), style.badge[1], 1.2, aim=(0, 0, _EDGE + 3), cone=80, reach=4)


def _ropes(stage, style):
    for height, color in zip(_ROPE_HEIGHTS, style.ropes):
        y = CANVAS_Y + height
        rope = grids.slack((-_ROPE, y, -_ROPE), (_ROPE, y, -_ROPE), 0.035 + 0.03 * style.wear, 8)
        stage.tube(rope, 0.024, color, 7, **({"glow": style.rope_glow} if style.rope_glow else {"gloss": 0.12}))
        if style.tape:  # Tape where the covers have split, at no two places alike.
            for t in stage.random.uniform(0.08, 0.92, 3):
                point = rope[0] + (rope[-1] - rope[0]) * t - (0, 0.035 * 4 * t * (1 - t), 0)
                stage.tube([point - (0.05, 0, 0), point + (0.05, 0, 0)], 0.028, style.tape, 7, gloss=0.3)
        if style.rope_glow:
            stage.streak(rope[0] + (0.3, 0, 0), rope[-1] - (0.3, 0, 0), 0.16, color)
    for x in (-1.05, 1.05):
        stage.box((x, CANVAS_Y + 0.3, -_ROPE + 0.024), (0.04, 0.96, 0.008), "#8c8a84", step=0.5)


def _corner(stage, style, color):
    """Built on the frame's -z axis, which points at the corner."""
    post, rope = -_POST * 2 ** 0.5, -_ROPE * 2 ** 0.5
    stage.lathe((0, 0, post), ((0, 2.5), (0.06, 2.48), (0.065, 2.42), (0.065, 1.7), (0.065, 1.05), (0.065, 0)),
                style.post if color in (style.pads[0], style.pads[2]) else color, 8, gloss=0.4)
    for height in _ROPE_HEIGHTS:
        y = CANVAS_Y + height
        stage.tube([(0, y, post), (0, y, post + 0.1), (0, y, post + 0.14), (0, y, rope)], (0.012, 0.012, 0.04, 0.04),
                   CHARCOAL, gloss=0.3)
    ink = CHARCOAL if color == CREAM else CREAM
    pad = Picture(0.8, 1.24, 190, color).text("KORVAN", 0, 0.62, 0.13, ink, SLANTED, turn=90)
    if style.tape:  # Split seams, taped over more than once.
        for y in stage.random.uniform(0.15, 1.1, 3):
            pad.rect(stage.random.uniform(-0.2, 0.2), y, 0.5, 0.07, style.tape, slant=0.02, alpha=0.9)
    pad.weather(0.1 + 0.3 * style.wear, 0.1, 3)
    heights = np.linspace(1.42, 0.18, 13)
    radii = np.array([0, 0.15] + [0.165] * 9 + [0.15, 0])
    heights[[0, 1, -2, -1]] = 1.4, 1.38, 0.22, 0.2
    stage.paint(grids.lathe(np.stack([radii, heights], 1), 10, 0.6) + (0, CANVAS_Y, rope + 0.06), pad)
