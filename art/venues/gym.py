"""The gym: a brick loft in the evening sun. It holds either the exercises' mat or a sparring ring."""
import numpy as np

from common import grids
from common.picture import SLANTED, Picture
from venues import equipment, finishes, fittings, ring
from venues.finishes import BLUE, CHARCOAL, CREAM, GOLD, RED
from venues.stage import Stage

CEILING = 5.4
_SUN, _TUNGSTEN, _GREEN = "#ffc880", "#ffe0b0", "#244c48"
_MOTTOES = ("HANDS UP, CHIN DOWN", "ONE MORE ROUND")
_RING = ring.Style("#8ca0b8", "#1c2c48", ("#1c2c48", RED, CREAM), "BOXING GYM", (BLUE, CREAM, RED, CREAM), wear=0.6)


def build():
    stage = _room(5.2, 0)
    mat = finishes.courses(Picture(3.8, 3.8, 170, "#34383f"), 0.95, 0.95, 0.012, 0.08, stagger=0)
    finishes.emblem(mat, 0, 1.9, 1, "#24262c", "#a82428", "#b8b0a0", "BOXING GYM")
    # Reads the right way up from the squat's camera, which looks at the boxer's front.
    with stage.at(z=0.4):
        stage.floor(mat.rect(0, 1.9, 3.6, 3.6, GOLD, outline=0.04).weather(0.2, 0.7).weather(0.15, 0.03), y=0.004)
    stage.lamp((0, 4.6, 0.2), _TUNGSTEN, 17, aim=(0, 0, 0.4), cone=44)
    return stage


def sparring():
    stage = _room(7, 0.9)
    ring.build(stage, _RING)
    return stage


def _room(half, lift):
    """`lift` raises what hangs on the walls, for eyes that look from a ring."""
    stage = Stage(ambient="#2c3038", haze="#30261e", haze_distance=30)
    floor = finishes.boards(Picture(2 * half, 2 * half, 900 / (2 * half), "#8c6240"))
    stage.floor(floor)
    stage.box((0, CEILING, 0), (2 * half, 0.1, 2 * half), "#3c342e", step=1.8)
    for side in stage.around():
        stage.wall(_wall(half, lift, side), z=-half)
        stage.box((0, CEILING - 0.35, -half / 2), (2 * half, 0.35, 0.18), "#2c2c30")
        stage.tube(np.linspace((-half, 4.75, 0.15 - half), (half, 4.75, 0.15 - half), 8), 0.07, "#7a4a34", gloss=0.2)
        stage.box((half - 0.15, 0, 0.15 - half), (0.4, CEILING, 0.4), "#2c3438", step=0.7)
        for x in (-0.42, 0.42):
            fittings.pendant(stage, (x * half, 3.35 + lift, 1.2 - half), CEILING, _TUNGSTEN, 4.2)
        if side % 2:
            _sunshine(stage, half, lift, side == 1)
        with stage.at(z=-half):
            (_weights, _wall_bars, _bags, _rest_corner)[side](stage, lift)
    return stage


def _wall(half, lift, side):
    wall = Picture(2 * half, CEILING, 985 / (2 * half), "#8c5640", seed=side)
    wall.rect(0, 0.6 + lift / 2, 2 * half, 1.2 + lift, _GREEN).rect(0, 1.25 + lift, 2 * half, 0.12, CREAM)
    if side % 2 == 0:
        wall.rect(0, 2.55 + lift, 5, 2.1, "#1c2024", alpha=0.93).rect(0, 2.55 + lift, 4.8, 1.9, CREAM, outline=0.03)
        wall.text("KORVAN", 0, 2.85 + lift, 0.7, CREAM, SLANTED).rect(0, 2.08 + lift, 4, 0.46, RED, slant=0.14)
        wall.text(_MOTTOES[side // 2], 0, 2.08 + lift, 0.32, CREAM)
    finishes.bricks(wall).rect(0, 0.06, 2 * half, 0.12, CHARCOAL)
    if side % 2:
        sky = ("#ffd890", "#e88848") if side == 1 else ("#a0b8d8", "#5070a8")
        for x in (-0.56 * half, 0, 0.56 * half):
            finishes.window(wall, x, 2.85 + lift * 0.7, 1.8, 2, sky, "#1c2024", 0.55)
    spots = (-0.28 * half, 0.28 * half) if side % 2 else (-4.3, -3.3, 3.3, 4.3)
    for index, x in enumerate(spots):
        finishes.poster(wall, x, 2.15 + lift + 0.12 * (index % 2), 0.9 if side % 2 else 1.1, index + side)
    return wall


def _sunshine(stage, half, lift, sunny):
    for x in (-0.56 * half, 0, 0.56 * half):
        pane, landing = (x, 2.7 + lift * 0.7, 0.1 - half), (x + 1.4, 0, 2.6 - half)
        stage.lamp(np.add(pane, (0, 0, 0.4)), *((_SUN, 22) if sunny else ("#88b0ff", 8)), aim=landing, cone=34)
        if sunny:
            stage.beam(pane, landing, 2.4, _SUN, 0.22)


# Each of these furnishes one wall, in a frame whose origin is the foot of the wall.
def _weights(stage, lift):
    for y, z in ((0.45, 0.6), (0.85, 0.4)):
        stage.box((-1.6, y, z), (2.6, 0.04, 0.3), "#8c2024", step=0.5)
        for index in range(8):
            radius = 0.115 - 0.006 * index - y * 0.025
            with stage.at(-2.7 + index * 0.31, y + 0.04 + radius, z):
                equipment.dumbbell(stage, radius)
    for x in (-2.9, -0.3):
        stage.box((x, 0, 0.5), (0.06, 0.9, 0.5), CHARCOAL)
    for x in (1.4, 2.5):
        stage.box((x, 0, 0.6), (0.07, 1.7, 0.07), "#8c2024", step=0.5)
        stage.box((x, 0, 0.6), (0.07, 0.06, 0.9), "#8c2024")
    with stage.at(1.95, 1.35, 0.66):
        equipment.barbell(stage, 12)
    _tyres(stage, 4, 0.9)


def _wall_bars(stage, lift):
    for x in (-4.2, -3.3, 3.3, 4.2):
        stage.box((x, 0, 0.1), (0.05, 1.75 + lift, 0.14), equipment.WOOD, step=0.6)
    for y in np.arange(0.2, 1.7 + lift, 0.18):
        for x in (-3.75, 3.75):
            stage.tube([(x - 0.45, y, 0.13), (x + 0.45, y, 0.13)], 0.018, equipment.WOOD, 4)
    for index, color in enumerate((RED, BLUE, CHARCOAL, GOLD, RED)):
        equipment.hanging_gloves(stage, (index * 0.5 - 1, 1.55 + lift * 0.7, 0.02), color)
    for x, radius, color in ((-2.2, 0.19, "#6a3820"), (-1.8, 0.15, "#8c2024"), (2, 0.2, "#24406c")):
        stage.solid(grids.ball(radius, 12) + (x, radius, 0.45), color, gloss=0.08)
    with stage.at(z=0.45):
        equipment.bench(stage, 2.2)


def _bags(stage, lift):
    for x, color in ((-4.1, "#24406c"), (-2.9, "#6a3820"), (2.9, "#2c2c30"), (4.1, "#a02024")):
        with stage.at(x, CEILING, 1.3):
            equipment.heavy_bag(stage, CEILING - 1.9 - lift / 2, color)
    with stage.at(z=0.35):
        equipment.bench(stage, 2.6)
        equipment.towel(stage, -0.7, CREAM)
        equipment.bottle(stage, (0.5, 0.46, 0), RED)
        equipment.bottle(stage, (0.68, 0.46, 0.05), BLUE)
        equipment.bucket(stage, (1.65, 0, 0.1))


def _rest_corner(stage, lift):
    for index, color in enumerate(("#24406c", "#8c2024", "#24406c", "#24406c")):
        stage.box((-2.4 + 0.05 * (index % 2), index * 0.14, 0.7), (1.9, 0.13, 1), color, step=0.5)
    fittings.crate(stage, (0.4, 0, 0.5), 0.7)
    fittings.crate(stage, (1.2, 0, 0.45), 0.5)
    equipment.bottle(stage, (1.2, 0.53, 0.45), CREAM)
    _tyres(stage, 3, 0.8)


def _tyres(stage, x, z):
    for index in range(3):
        stage.lathe((x + 0.06 * (index % 2), index * 0.24, z), ((0.26, 0.1), (0.26, 0.21), (0.38, 0.24), (0.46, 0.19),
                                                                 (0.46, 0.05), (0.38, 0)), "#2a2a2e", 14, gloss=0.06)
