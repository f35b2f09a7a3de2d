"""The locker room behind the profile and the choice of boxers. They stand about the origin, seen from -z.

It is used: one locker stands open, kit lies where it was dropped, and the two sides are furnished differently.
"""
import numpy as np

from common import grids
from common.picture import Picture
from venues import equipment, finishes, fittings
from venues.finishes import BLUE, CHARCOAL, CREAM, GOLD, RED
from venues.stage import Stage

_HEIGHT, _HALF_WIDTH, _BACK, _FRONT = 3.8, 5.4, 2.9, 5.2
_WARM, _COOL = "#ffdcae", "#70a8ff"
_LOCKER_WIDTH, _LOCKER_HEIGHT, _LOCKER_DEPTH = 0.5, 2.05, 0.45


def build():
    stage = Stage(ambient="#242a36")
    depth, middle = _BACK + _FRONT, (_BACK - _FRONT) / 2
    with stage.at(yaw=180):
        stage.floor(_floor(depth), z=-middle)
    stage.box((0, _HEIGHT, middle), (2 * _HALF_WIDTH, 0.1, depth), "#30343c")
    stage.lamp((0, 3.5, -0.3), _WARM, 11, aim=(0, 0, 0), cone=46)
    with stage.at(z=_BACK, yaw=180):
        _back_wall(stage)
    with stage.at(z=-_FRONT):
        _plain_wall(stage, 2 * _HALF_WIDTH, 11)
    for sign in (-1, 1):
        with stage.at(sign * _HALF_WIDTH, 0, middle, yaw=-90 * sign):
            _plain_wall(stage, depth, 7)
    return stage


def _floor(depth):
    floor = finishes.courses(Picture(2 * _HALF_WIDTH, depth, 120, "#4c525c"), 0.45, 0.45, 0.014, 0.1, stagger=0)
    floor.disc(0, _FRONT, 1, "#202228").disc(0, _FRONT, 0.93, GOLD, outline=0.025).disc(0, _FRONT, 0.84, "#581a20")
    floor.fill((floor.noise(0.7, octaves=3) - 0.62) * 6 * (floor.y > depth - 1.2), "#2c3036", alpha=0.5)  # Wet feet.
    floor.disc(3.4, depth - 0.9, 0.55, "#30363e", squash=0.5, alpha=0.6).disc(3.3, depth - 0.85, 0.3, "#6a7480",
                                                                           squash=0.45, alpha=0.25)
    random = floor.random
    for _ in range(7):  # Cut tape and hand wraps.
        start = random.uniform((-3.5, depth - 2.2), (3.5, depth - 0.6))
        floor.line(start + np.cumsum(random.normal(0, 0.06, (4, 2)), 0), 0.018, CREAM, alpha=0.85)
    for _ in range(40):
        scuff = random.uniform((-4, 0.5), (4, depth - 0.3))
        floor.line([scuff, scuff + random.normal(0, 0.15, 2)], 0.02, "#14161a", alpha=0.2)
    return floor.weather(0.22, 0.9).weather(0.1, 0.04)


def _tiles(width, density):
    wall = Picture(width, _HEIGHT, density, "#5c6c78").rect(0, 0.6, width, 1.2, "#22303c")
    wall.rect(0, 1.26, width, 0.14, "#a02428")
    return finishes.courses(wall, 0.28, 0.14, 0.01, 0.1).weather(0.25, 1.2).weather(0.1, 1.2, 0.1)


def _back_wall(stage):
    wall = _tiles(2 * _HALF_WIDTH, 150)
    wall.rect(0, 2.8, 2.3, 0.66, "#101014").rect(0, 2.8, 2.18, 0.54, "#ffb050", outline=0.014, glow=2, halo=0.05)
    finishes.neon(wall, "KORVAN", 0, 2.8, 0.3, "#ff3428")
    for index, (x, y) in enumerate(((-0.85, 1.6), (0.95, 1.66), (-4.7, 1.55), (4.85, 1.7), (-4.05, 1.9))):
        finishes.poster(wall, x, y, 0.8 - 0.15 * (index > 3), index)
    _whiteboard(wall, 4.35, 2.7)
    stage.wall(wall)
    stage.lamp((0, 2.8, 0.5), "#ff3428", 0.8, reach=4)
    stage.tube(np.linspace((-_HALF_WIDTH, 3.4, 0.12), (_HALF_WIDTH, 3.4, 0.12), 14), 0.06, "#7a5a40", 8, gloss=0.3)
    with stage.at(-2.85):
        _lockers(stage, 6, "#a8242a", 1, open_door=2)
        equipment.hanging_gloves(stage, (0.75, 1.72, _LOCKER_DEPTH + 0.02), CHARCOAL)
        _trophy(stage, (0.9, _LOCKER_HEIGHT, 0.25), 0.45)
        _holdall(stage, (-0.5, _LOCKER_HEIGHT, 0.24), CHARCOAL)
        _towel_over_door(stage, -1.25, CREAM)
    with stage.at(2.85):
        _lockers(stage, 6, "#2450a0", 7)
        _trophy(stage, (-0.95, _LOCKER_HEIGHT, 0.22), 0.3)
        _trophy(stage, (-0.6, _LOCKER_HEIGHT, 0.3), 0.45)
        _towel_over_door(stage, 0.25, "#b8282e")
        _robe(stage, (1.05, 1.95, _LOCKER_DEPTH + 0.04), "#8c1c22")
    with stage.at(-2.6, 0, 1.05, yaw=4):
        equipment.bench(stage, 2.2)
        equipment.towel(stage, 0.45, CREAM)
        equipment.bottle(stage, (0.05, 0.46, 0.02), BLUE)
        _holdall(stage, (-0.55, 0.46, 0), "#24406c", open_mouth=True)
        _wraps(stage, (-0.05, 0.47, -0.05), RED)
    with stage.at(2.75, 0, 1.15, yaw=-8):
        _rub_down_table(stage)
    equipment.bottle(stage, (1.6, 0, 1.9), RED)
    _bin(stage, (4.3, 0, 2.3))
    _dropped_kit(stage)
    for sign, power in ((-1, 2.8), (1, 2.2)):
        fittings.pendant(stage, (sign * 2.3, 2.85, 1.3), _HEIGHT, _WARM, power, CHARCOAL)
        stage.lamp((sign * 4.6, 2.6, 1.8), _COOL, 2.6 if sign < 0 else 1.8, reach=6)
        stage.lamp((sign * 0.8, 3.1, 0.9), _COOL, 2, aim=(sign * 0.8, 1, 0), cone=45)
    equipment.bucket(stage, (0.95, 0, 0.4))


def _plain_wall(stage, width, lockers):
    wall = _tiles(width, 60)
    for index, sign in enumerate((-1, 1)):
        finishes.poster(wall, sign * (lockers * _LOCKER_WIDTH / 2 + 0.8), 1.9, 1, index + lockers)
        fittings.pendant(stage, (sign * 1.3, 3, 1.2), _HEIGHT, _WARM, 2.4, CHARCOAL)
    stage.wall(wall)
    _lockers(stage, lockers, "#3c5058", 13, 90)


def _lockers(stage, count, color, first_number, density=170, open_door=None):
    width = count * _LOCKER_WIDTH
    doors = Picture(width, _LOCKER_HEIGHT, density, "#0c0c10", seed=first_number)
    for index in range(count):
        x = (index + 0.5) * _LOCKER_WIDTH - width / 2
        doors.rect(x, 1.07, 0.47, 1.9, color).rect(x, 1.07, 0.42, 1.85, "#ffffff", outline=0.006, alpha=0.08)
        for y in (*np.arange(0.28, 0.46, 0.045), *np.arange(1.68, 1.9, 0.045)):
            doors.rect(x, y, 0.26, 0.016, "#08080a").rect(x, y + 0.012, 0.26, 0.006, "#ffffff", alpha=0.2)
        doors.rect(x, 1.5, 0.13, 0.085, CREAM).text(f"{first_number + index:02}", x, 1.5, 0.06, CHARCOAL)
        doors.rect(x + 0.16, 1.08, 0.06, 0.2, "#14141a").rect(x + 0.16, 1.1, 0.022, 0.13, equipment.STEEL)
    if open_door is not None:  # Its inside, with a shirt on the hook and a shelf of kit.
        x = (open_door + 0.5) * _LOCKER_WIDTH - width / 2
        doors.rect(x, 1.07, 0.47, 1.9, "#14141a").rect(x, 1.62, 0.44, 0.03, "#3a3a40")
        doors.rect(x, 1.1, 0.3, 0.75, "#d8d2c4").rect(x, 1.45, 0.1, 0.08, "#b8b2a4")
        doors.rect(x - 0.1, 1.72, 0.16, 0.12, RED).rect(x + 0.1, 1.75, 0.14, 0.18, "#2c3040")
        doors.rect(x, 0.3, 0.36, 0.3, "#1c1c20").rect(x - 0.06, 0.22, 0.14, 0.1, CREAM)
    doors.fill((doors.noise(0.12) - 0.95) * 8, "#50463c", alpha=0.6)
    for _ in range(count):  # Names on tape, stickers and dents.
        x = doors.random.uniform(-width / 2 + 0.1, width / 2 - 0.1)
        doors.rect(x, doors.random.uniform(1.2, 1.35), 0.12, 0.035, CREAM, alpha=0.8)
    stage.wall(doors.weather(0.2, 0.9, 0.3), z=_LOCKER_DEPTH)
    if open_door is not None:
        x = (open_door + 1) * _LOCKER_WIDTH - width / 2
        with stage.at(x, 0.12, _LOCKER_DEPTH, yaw=-70):
            stage.box((-0.235, 0, 0.012), (0.47, 1.9, 0.02), color)
    stage.box((0, 0, _LOCKER_DEPTH / 2 - 0.01), (width + 0.02, _LOCKER_HEIGHT, _LOCKER_DEPTH), color, step=0.7)


def _trophy(stage, base, height):
    cup = ((0.26, 1), (0.24, 0.75), (0.15, 0.55), (0.04, 0.45), (0.04, 0.28), (0.16, 0.2))
    stage.lathe(base, np.array(cup) * height, GOLD, 12, gloss=0.5)
    stage.box(base, np.array((0.4, 0.2, 0.4)) * height, CHARCOAL)


def _whiteboard(wall, x, y):
    """The coach's plan for the night, in marker."""
    wall.rect(x, y, 1.3, 0.85, "#c8ccd0").rect(x, y, 1.22, 0.77, "#f0f0ec")
    random = wall.random
    for row in range(5):
        start = np.array((x - 0.52, y + 0.28 - row * 0.13))
        wall.line(start + np.cumsum([(0, 0)] + [(random.uniform(0.04, 0.12), random.normal(0, 0.01))
                                                 for _ in range(8)], 0), 0.012, ("#1c3ca0", RED)[row == 2])
    wall.disc(x + 0.38, y - 0.2, 0.09, RED, outline=0.012)


def _towel_over_door(stage, x, color):
    """Hung over the top of a locker door."""
    for z, drop in ((_LOCKER_DEPTH + 0.012, 0.55), (_LOCKER_DEPTH - 0.03, 0.3)):
        stage.box((x, _LOCKER_HEIGHT - drop, z), (0.36, drop, 0.015), color)


def _robe(stage, hook, color):
    """A boxer's gown on its hook."""
    profile = ((0.04, 0.02), (0.17, -0.1), (0.2, -0.5), (0.24, -1.15))
    stage.solid(grids.lathe(profile, 8, 0.35, 200) + hook, color)
    stage.solid(grids.tube([(hook[0] - 0.18, hook[1] - 0.55, hook[2] + 0.08), (hook[0] + 0.18, hook[1] - 0.52,
                                                                                hook[2] + 0.08)], 0.02, 4), GOLD)


def _wraps(stage, base, color):
    """Hand wraps, still rolled, and one unrolled across the bench."""
    for x in (0, 0.1):
        stage.lathe(np.add(base, (x, 0, 0)), ((0.04, 0.06), (0.04, 0)), color, 8)
    stage.box(np.add(base, (0.4, -0.01, 0.03)), (0.55, 0.005, 0.05), color)


def _rub_down_table(stage):
    """Padded, with a rolled towel for the head and a bucket below."""
    stage.box((0, 0.62, 0), (0.7, 0.12, 1.9), "#4a2420", step=0.6)
    for x in (-0.3, 0.3):
        for z in (-0.85, 0.85):
            stage.box((x, 0, z), (0.05, 0.62, 0.05), equipment.STEEL, gloss=0.3)
    stage.solid(grids.tube([(-0.28, 0.8, -0.7), (0.28, 0.8, -0.7)], 0.07, 8), CREAM)
    equipment.towel(stage, 0.1, "#d8d2c4")
    equipment.bucket(stage, (0.1, 0, 0.3))


def _dropped_kit(stage):
    """Left on the floor between the benches by whoever changed last."""
    with stage.at(0.5, 0, 1.8, yaw=25):
        _holdall(stage, (0, 0, 0), "#2c2c30", open_mouth=True)
    with stage.at(-0.55, 0, 1.95, yaw=-30):
        for x, roll in ((0, 0), (0.17, 75)):
            with stage.at(x, 0, 0, roll=roll):
                stage.box((0, 0, 0), (0.11, 0.2, 0.28), RED, step=0.5)
                stage.box((0, 0.2, -0.02), (0.1, 0.02, 0.2), CREAM)
    stage.solid(grids.ball(0.16, 8) * (1.8, 0.25, 1.2) + (-0.1, 0.03, 2.35), CREAM)


def _bin(stage, base):
    stage.lathe(base, ((0.2, 0.55), (0.2, 0.5), (0.17, 0)), "#2c3038", 10, gloss=0.2)
    for offset in ((0, 0.5, 0), (0.07, 0.52, 0.05), (-0.06, 0.51, -0.04)):
        stage.solid(grids.ball(0.05, 6) + np.add(base, offset), CREAM)


def _holdall(stage, base, color, open_mouth=False):
    x = np.array([-0.33, -0.32, -0.26, 0, 0.26, 0.32, 0.33])
    body = grids.tube(np.outer(x, (1, 0, 0)), (0, 0.12, 0.165, 0.16, 0.165, 0.12, 0), 12)
    stage.solid(body * (1, 0.85, 1) + base + (0, 0.13, 0), color)
    if open_mouth:  # Kit spills out of it.
        stage.solid(grids.ball(0.08, 6) * (1.6, 0.6, 1) + base + (0.08, 0.3, 0), "#d8282f")
        stage.solid(grids.ball(0.07, 6) * (1.4, 0.5, 1) + base + (-0.12, 0.29, 0.03), CREAM)
    for strap in (-0.13, 0.13):
        band = grids.tube([(strap - 0.02, 0, 0), (strap + 0.02, 0, 0)], 0.17, 12)
        stage.solid(band * (1, 0.85, 1) + base + (0, 0.13, 0), CREAM)
