"""Ring 2: a dockyard at dusk, walled in by containers, with cranes against the sunset."""
import numpy as np

from common.picture import SLANTED, Picture, rgb
from venues import finishes, fittings, ring
from venues.finishes import BLUE, CREAM, RED
from venues.stage import Stage

_SKY_RADIUS = 60
_FLOOD = "#ffe8c0"
_RING = ring.Style("#8fb0b0", "#143c48", ("#143c48", "#e06a1c", CREAM), "HARBOUR YARD",
                   (CREAM, "#e06a1c", CREAM, "#e06a1c"), wear=0.55,
                   pads=("#e06a1c", BLUE, "#e06a1c", RED), post="#d09a28", tape="#d09a28")
_FREIGHT = (("#b8442a", "KORVAN"), ("#1f7080", "PIER 9"), ("#d09a28", "HEAVY"), ("#2c5094", "HARBOUR"),
            ("#4a7a48", "CARGO"))
_STACKS = ((-4.2, 0, -10.6, 8), (3.2, 0, -11, -5), (4.2, 2.56, -10.85, -5))  # x, y, z, yaw
_HEIGHTS = (-4, 2.4, 2.5, 4.5, 8, 14, 23, 36)
_SUNSET = ("#1c2838", "#a86848", "#ffd070", "#ff9440", "#e05a50", "#7a3c70", "#2c2c60", "#121a3c")
_NIGHTFALL = ("#101c2c", "#384868", "#e89078", "#b86c80", "#6a5488", "#34407c", "#1c2858", "#121a3c")


def build():
    stage = Stage(ambient="#30384c", haze="#4c3850", haze_distance=70)
    ring.build(stage, _RING)
    fittings.ringside(stage, ("PIER 9", "KORVAN", "DOCK FIGHTS"), "#d09a28", "#1a1a1e", 1, "#f0e0e0",
                      seats=(False, False))
    stage.floor(finishes.courses(Picture(30, 30, 16, "#55565a"), 2.5, 2.5, 0.06, 0.1, stagger=0).weather(0.3, 2))
    stage.lathe((0, -0.3, 0), ((0, 0), (_SKY_RADIUS + 1, 0)), "#182434", 16, glow=1)
    fittings.sky(stage, [_sky(quarter) for quarter in range(4)], _SKY_RADIUS, _HEIGHTS[0], _SUNSET[-1])
    for side in stage.around():
        for index, (x, y, z, yaw) in enumerate(_STACKS):
            with stage.at(x, y, z, yaw=yaw):
                color, words = _FREIGHT[(side * 2 + index) % len(_FREIGHT)]
                _container(stage, color, words if y else None)
        fittings.festoon(stage, (-7.4, 5.2, -7.4), (7.4, 5.2, -7.4), 1, 15, ("#ffc070", "#ff7040", "#70e0ff"))
        stage.lamp((4.5, 5.2, -7.4), _FLOOD, 11, aim=(5, 3.5, -11), cone=80)
        stage.lamp((-4, 3.6, -7.8), "#ffc070", 3.5, aim=(-4, 2, -11), cone=80)
        with stage.at(yaw=45):
            _mast(stage)
        with stage.at(-9 + side * 2, 0, -36 - 6 * (side % 2), yaw=(15, 200, -20, 160)[side]):
            _crane(stage)
    return stage


def _sky(quarter):
    sky = Picture(_SKY_RADIUS * np.pi / 2, _HEIGHTS[-1] - _HEIGHTS[0], 9, seed=quarter)
    across = sky.x / sky.width
    warmth = (0.5 + 0.5 * np.cos((quarter - 2 - across) * np.pi / 2))[..., None]
    sunset, nightfall = (np.stack([np.interp(sky.y + _HEIGHTS[0], _HEIGHTS, channel) for channel in np.array(
        [rgb(color) for color in colors]).T], -1) for colors in (_SUNSET, _NIGHTFALL))
    colors = nightfall + (sunset - nightfall) * warmth
    sky.fill(np.ones_like(sky.x), colors, glow=1)
    off_seams = np.clip(5 - 10 * abs(across), 0, 1)
    clouds = sky.noise(2.6, 7, 5) * np.interp(sky.y, (8, 12, 24, 36), (0, 1, 1, 0)) * off_seams
    sky.fill((np.roll(clouds, 3, 0) - 0.25) * 3, np.minimum(colors * (1.45, 1.25, 0.95), 1), alpha=0.8, glow=1)
    sky.fill((clouds - 0.25) * 3, colors * (0.55, 0.5, 0.7), alpha=0.85, glow=1)
    if quarter == 2:
        sky.disc(-3, 10, 2.6, "#ffe0a0", glow=2, halo=3)
    sky.rect(0, 6.3, sky.width, 0.7, "#2c2440", glow=1)
    for x in sky.random.uniform(-45, 45, 80):
        height = sky.random.uniform(0.7, 2.2)
        sky.rect(x, 6 + height / 2, sky.random.uniform(0.6, 2.4), height, "#2c2440", glow=1)
        sky.disc(x, 6.2 + height / 3, 0.09, "#ffd090", glow=2)
    return sky


def _container(stage, color, words):
    stage.box((0, 0, -1.22), (6.06, 2.59, 2.4), rgb(color) * 0.8, step=1.6)
    side = Picture(6, 2.55, 55, color, seed=stage.random.integers(99))
    side.text("KRV 0912", 2.3, 2.15, 0.2, CREAM)
    if words:
        side.text(words, -0.3, 1.3, 0.85, CREAM, SLANTED, fit=4.3, alpha=0.85)
    side.fill((side.noise(1.4, 0.15) - 0.45) * 2, "#4a2814", alpha=0.7)
    side.shade(1 + 0.35 * np.clip(np.sin(side.x * 24) * 2, -1, 1))
    stage.wall(side.rect(0, 1.275, 5.9, 2.45, rgb(color) * 0.7, outline=0.16).weather(0.2))


def _mast(stage):
    fittings.truss(stage, (0, 0, -10.45), (0, 6.2, -10.45), "#d09a28")
    for x in (-0.45, 0, 0.45):
        fittings.spotlight(stage, np.array((x, 5.9, -10)), (x * 3, 1, -4), _FLOOD, 0 if x else 4.5, 0.22)
    stage.lamp((0, 3, -8), "#ffb060", 5, reach=7)
    for x, z, color in ((-0.6, -9, "#1f7080"), (0.1, -9.4, "#b8442a")):
        fittings.barrel(stage, (x, 0, z), color)
    fittings.crate(stage, (1, 0, -9.8), 1.1)


def _crane(stage):
    members = [((x, 0), (x, 11), 0.3) for x in (-3, 3)] + [
        ((-7, 11), (15, 11), 0.42), ((-3, 6), (3, 6), 0.25), ((-3, 6), (3, 11), 0.15), ((3, 6), (-3, 11), 0.15),
        ((-3, 11), (1.5, 16), 0.2), ((3, 11), (1.5, 16), 0.2), ((1.5, 16), (14, 11.3), 0.08),
        ((1.5, 16), (8, 11.3), 0.08), ((1.5, 16), (-7, 11.3), 0.08), ((9, 11), (9, 8), 0.05), ((11, 11), (11, 8), 0.05)]
    for start, end, radius in members:
        stage.tube([(*start, 0), (*end, 0)], radius, "#50282a", 4)
    stage.box((-5, 11.3, 0), (3.4, 1.7, 2), "#50282a", step=9)
    stage.box((10, 6.4, 0), (4, 1.6, 1.6), "#1f7080", step=9)
    for spot in ((1.5, 16.3, 0), (15, 11.6, 0)):
        fittings.bulb(stage, spot, "#ff3020", 2.2)
