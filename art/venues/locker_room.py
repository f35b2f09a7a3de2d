"""The locker room behind the profile and the choice of boxers. They stand about the origin, seen from -z."""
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
    return floor.weather(0.22, 0.9).weather(0.1, 0.04)


def _tiles(width, density):
    wall = Picture(width, _HEIGHT, density, "#5c6c78").rect(0, 0.6, width, 1.2, "#22303c")
    wall.rect(0, 1.26, width, 0.14, "#a02428")
    return finishes.courses(wall, 0.28, 0.14, 0.01, 0.1).weather(0.25, 1.2).weather(0.1, 1.2, 0.1)


def _back_wall(stage):
    wall = _tiles(2 * _HALF_WIDTH, 150)
    wall.rect(0, 2.8, 2.3, 0.66, "#101014").rect(0, 2.8, 2.18, 0.54, "#ffb050", outline=0.014, glow=2, halo=0.05)
    finishes.neon(wall, "KORVAN", 0, 2.8, 0.3, "#ff3428")
    for index, x in enumerate((-0.85, 0.85, -4.75, 4.75)):
        finishes.poster(wall, x, 1.62, 0.8, index)
    stage.wall(wall)
    stage.lamp((0, 2.8, 0.5), "#ff3428", 0.8, reach=4)
    stage.tube(np.linspace((-_HALF_WIDTH, 3.4, 0.12), (_HALF_WIDTH, 3.4, 0.12), 14), 0.06, "#7a5a40", 8, gloss=0.3)
    for sign in (-1, 1):
        with stage.at(sign * 2.85):
            _lockers(stage, 6, "#a8242a" if sign < 0 else "#2450a0", 1 if sign < 0 else 7)
            equipment.hanging_gloves(stage, (-sign * 0.75, 1.72, _LOCKER_DEPTH + 0.02), GOLD if sign > 0 else CHARCOAL)
            _trophy(stage, (-sign * 0.9, _LOCKER_HEIGHT, 0.25), 0.45)
            _trophy(stage, (-sign * 0.55, _LOCKER_HEIGHT, 0.25), 0.3)
            _holdall(stage, (sign * 0.5, _LOCKER_HEIGHT, 0.24), CHARCOAL)
        with stage.at(sign * 2.6, 0, 1.05):
            equipment.bench(stage, 2.2)
            equipment.towel(stage, -sign * 0.6, CREAM)
            equipment.bottle(stage, (-sign * 0.15, 0.46, 0), RED if sign > 0 else BLUE)
            _holdall(stage, (sign * 0.55, 0.46, 0), "#8c1c22" if sign > 0 else "#24406c")
        fittings.pendant(stage, (sign * 2.3, 2.85, 1.3), _HEIGHT, _WARM, 2.8, CHARCOAL)
        stage.lamp((sign * 4.6, 2.6, 1.8), _COOL, 2.6, reach=6)
        stage.lamp((sign * 0.8, 3.1, 0.9), _COOL, 2, aim=(sign * 0.8, 1, 0), cone=45)
    equipment.bucket(stage, (0.95, 0, 0.4))


def _plain_wall(stage, width, lockers):
    wall = _tiles(width, 60)
    for index, sign in enumerate((-1, 1)):
        finishes.poster(wall, sign * (lockers * _LOCKER_WIDTH / 2 + 0.8), 1.9, 1, index + lockers)
        fittings.pendant(stage, (sign * 1.3, 3, 1.2), _HEIGHT, _WARM, 2.4, CHARCOAL)
    stage.wall(wall)
    _lockers(stage, lockers, "#3c5058", 13, 90)


def _lockers(stage, count, color, first_number, density=170):
    width = count * _LOCKER_WIDTH
    doors = Picture(width, _LOCKER_HEIGHT, density, "#0c0c10", seed=first_number)
    for index in range(count):
        x = (index + 0.5) * _LOCKER_WIDTH - width / 2
        doors.rect(x, 1.07, 0.47, 1.9, color).rect(x, 1.07, 0.42, 1.85, "#ffffff", outline=0.006, alpha=0.08)
        for y in (*np.arange(0.28, 0.46, 0.045), *np.arange(1.68, 1.9, 0.045)):
            doors.rect(x, y, 0.26, 0.016, "#08080a").rect(x, y + 0.012, 0.26, 0.006, "#ffffff", alpha=0.2)
        doors.rect(x, 1.5, 0.13, 0.085, CREAM).text(f"{first_number + index:02}", x, 1.5, 0.06, CHARCOAL)
        doors.rect(x + 0.16, 1.08, 0.06, 0.2, "#14141a").rect(x + 0.16, 1.1, 0.022, 0.13, equipment.STEEL)
    doors.fill((doors.noise(0.12) - 0.95) * 8, "#50463c", alpha=0.6)
    stage.wall(doors.weather(0.2, 0.9, 0.3), z=_LOCKER_DEPTH)
    stage.box((0, 0, _LOCKER_DEPTH / 2 - 0.01), (width + 0.02, _LOCKER_HEIGHT, _LOCKER_DEPTH), color, step=0.7)


def _trophy(stage, base, height):
    cup = ((0.26, 1), (0.24, 0.75), (0.15, 0.55), (0.04, 0.45), (0.04, 0.28), (0.16, 0.2))
    stage.lathe(base, np.array(cup) * height, GOLD, 12, gloss=0.5)
    stage.box(base, np.array((0.4, 0.2, 0.4)) * height, CHARCOAL)


def _holdall(stage, base, color):
    x = np.array([-0.33, -0.32, -0.26, 0, 0.26, 0.32, 0.33])
    body = grids.tube(np.outer(x, (1, 0, 0)), (0, 0.12, 0.165, 0.16, 0.165, 0.12, 0), 12)
    stage.solid(body * (1, 0.85, 1) + base + (0, 0.13, 0), color)
    for strap in (-0.13, 0.13):
        band = grids.tube([(strap - 0.02, 0, 0), (strap + 0.02, 0, 0)], 0.17, 12)
        stage.solid(band * (1, 0.85, 1) + base + (0, 0.13, 0), CREAM)
