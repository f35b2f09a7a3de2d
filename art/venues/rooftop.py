"""Ring 4: a casino's roof terrace at night, among palms, neon and the towers of the city."""
import numpy as np

from common import grids
from common.picture import Picture, rgb
from venues import finishes, fittings, ring
from venues.finishes import BLUE, RED
from venues.stage import Stage

_SKY_RADIUS, _SKY_BOTTOM, _SKY_HEIGHT = 45, -6, 34
_PINK, _CYAN, _ZENITH = "#ff2c9c", "#20dcff", "#0a0824"
_SIGNS = ("KORVAN", "JACKPOT", "NEON HEIGHTS", "ALL IN")
_RING = ring.Style("#6c5ca8", "#181034", ("#20144c", "#e0288c", "#c8f4ff"), "NEON HEIGHTS",
                   (_CYAN, "#f0f0ff", _PINK, "#f0f0ff"), wear=0.1, light="#f4eeff",
                   pads=("#181034", BLUE, "#181034", RED), post="#c8ccd8", rope_glow=1.4)
# Rows of towers from the farthest: colour, tallest, brightness of the windows.
_TOWERS = (("#40206c", 15, 0.25), ("#241450", 18, 0.6), ("#100c2c", 13, 1))


def build():
    stage = Stage(ambient="#282448", haze="#28144c", haze_distance=60)
    ring.build(stage, _RING)
    fittings.ringside(stage, ("KORVAN", "HIGH STAKES", "KORVAN"), "#1c0c3c", _CYAN, 1, "#e0c0ff", glow=0.6)
    stage.floor(finishes.courses(Picture(22, 22, 20, "#3c3858"), 1, 1, 0.04, 0.12, stagger=0))
    stage.lathe((0, _SKY_BOTTOM, 0), ((0, 0), (_SKY_RADIUS + 1, 0)), "#100c2c", 16, glow=1)
    fittings.sky(stage, [_skyline(quarter) for quarter in range(4)], _SKY_RADIUS, _SKY_BOTTOM, _ZENITH)
    for side in stage.around():
        color, other = ((_PINK, _CYAN), (_CYAN, _PINK))[side % 2]
        stage.box((0, 0, -11), (22, 1.1, 0.3), "#34305c", step=2)
        stage.tube([(-11, 1.15, -10.8), (11, 1.15, -10.8)], 0.04, other, glow=2)
        _sign(stage, _SIGNS[side], color, other)
        stage.lamp((0, 3.5, -6), color, 16, aim=(0, 1, -2.6), cone=42)
        stage.beam((-14, 0, -26), (-4 - 18 * (side % 2), 26, -28), 5, "#9080ff", 0.28)
        for x, height in ((-5.6, 5.2), (5.4, 4.5)):
            _palm(stage, np.array((x, 0, -9)), height, other)
        with stage.at(yaw=45):
            _portal(stage, color, other)
    return stage


def _skyline(quarter):
    sky = Picture(_SKY_RADIUS * np.pi / 2, _SKY_HEIGHT, 14, seed=quarter)
    sky.gradient(((6, "#e04890"), (12, "#8c2c8c"), (19, "#301864"), (_SKY_HEIGHT, _ZENITH)), glow=1)
    random = sky.random
    for x, y in random.uniform((-35, 18), (35, _SKY_HEIGHT), (70, 2)):
        sky.disc(x, y, 0.05, "#c0c8ff", glow=random.uniform(0.3, 1))
    if quarter == 2:
        sky.disc(13, 20, 2, "#ffe8f0", glow=1, halo=1.5)
    for color, tallest, brightness in _TOWERS:
        for x in np.arange(-33, 34, 4.4) + random.uniform(-0.7, 0.7, 16):
            _tower(sky, x, random.uniform(2, 3.4), 4 + tallest * random.uniform(0.35, 1), color, brightness)
    return sky


def _tower(sky, x, width, height, color, brightness):
    random = sky.random
    sky.rect(x, height / 2, width, height, color, glow=1).rect(x, height, width * 0.55, 1.4, color, glow=1)
    sky.rect(x + width * 0.42, height / 2, width * 0.16, height, rgb(color) * 1.45, glow=1)
    lamps = random.choice(("#ffd898", "#ffd898", "#90e0ff", "#ff98d0"))
    for y in np.arange(3, height - 0.4, 0.45):
        for offset in np.arange(0.3, width * 0.8, 0.36):
            if random.random() < 0.4:
                sky.rect(x - width / 2 + offset, y, 0.19, 0.17, lamps, glow=brightness * random.uniform(0.3, 0.9))
    if random.random() < 0.4:
        sky.rect(x, height - 0.1, width, 0.12, random.choice((_PINK, _CYAN)), glow=1.5 * brightness, halo=0.3)
        sky.rect(x, height + 1.5, 0.08, 2, color, glow=1).disc(x, height + 2.5, 0.1, "#ff4040", glow=2, halo=0.2)


def _sign(stage, words, color, other):
    width = 1.6 + 0.52 * len(words)
    board = Picture(width, 1.3, 70, "#140c28").rect(0, 0.65, width - 0.16, 1.14, other, outline=0.04, glow=2, halo=0.1)
    stage.wall(finishes.neon(board, words, 0, 0.65, 0.6, color), y=3.2, z=-10.4)
    for x in (-0.35, 0.35):
        stage.box((x * width, 0, -10.5), (0.12, 4.4, 0.12), "#242040")


def _portal(stage, color, other):
    """Diamonds of neon, one behind the other."""
    for index, size in enumerate((2.2, 1.75, 1.3)):
        z, tint = -10.5 - index * 0.9, (color, other)[index % 2]
        corners = np.array([(0, 2.9 + size * 1.2, z), (size, 2.9, z), (0, 2.9 - size * 1.2, z), (-size, 2.9, z)])
        for start, end in zip(corners, np.roll(corners, 1, 0)):
            stage.tube([start, end], 0.045, tint, glow=3)
            stage.streak(start, end, 0.8, tint)
    stage.lamp((0, 2.5, -9.5), color, 9, reach=9)


def _palm(stage, base, height, uplight):
    t = np.linspace(0, 1, 9)
    trunk = base + np.stack([np.sign(base[0]) * -0.6 * t ** 2, height * t, 0 * t], 1)
    stage.tube(trunk, 0.16 - 0.07 * t + 0.02 * (np.arange(9) % 2), "#8a7a6a")
    for frond in range(13):
        lift = stage.random.uniform(0.1, 1.5)
        t = np.linspace(0, 1, 10)
        spine = np.stack([0 * t, lift * t * 1.5 - 1.4 * t ** 2, t * 1.8], 1)
        spread = (np.sin(np.pi * t ** 0.7) * (0.3 - 0.17 * (np.arange(10) % 2)))[:, None]
        leaf = grids.place(np.stack([spine + spread * (-1, -0.9, 0.4), spine, spine + spread * (1, -0.9, 0.4)], 1),
                           trunk[-1], yaw=frond * 137.5)
        for face in (leaf, leaf[:, ::-1]):
            stage.solid(face, "#3c8870")
    stage.lamp(base + (0, 2.2, 1.2), uplight, 9, aim=trunk[-1], cone=60)
