"""Ring 3: a grand old theatre in red velvet and gold, with boxes all round and the curtain down."""
import numpy as np

from common import grids
from common.picture import Picture
from venues import finishes, fittings, ring
from venues.finishes import BLUE, GOLD, RED
from venues.stage import Stage

_BAYS, _RADIUS, _HEIGHT = 16, 12, 11
_BAY = 2 * _RADIUS * np.tan(np.pi / _BAYS)
_CURTAIN_BAYS = (7, 8, 9)
_TIERS = (2.7, 6.2)
_VELVET, _CANDLE = "#9c1420", "#ffcc88"
_RING = ring.Style("#d6c8a8", "#641018", ("#641018", "#1c1618", GOLD), "GRAND THEATRE",
                   (_VELVET, GOLD, _VELVET, GOLD), wear=0.2, pads=(GOLD, BLUE, GOLD, RED), post=GOLD, apron="velvet")


def build():
    stage = Stage(ambient="#302226", haze="#2c1410", haze_distance=45)
    ring.build(stage, _RING)
    fittings.ringside(stage, ("KORVAN", "GALA NIGHT", "KORVAN"), "#641018", GOLD, 1, "#ffd8b8", seats=(True, True))
    stage.floor(finishes.courses(Picture(26, 26, 18, "#6a161c"), 0.8, 0.8, 0.06, 0.05, 2.2, 0))
    stage.lathe((0, 0, 0), ((13, _HEIGHT), (9, 13), (0, 14)), "#5a3820", _BAYS)
    for bay in stage.around(_BAYS):
        if bay not in _CURTAIN_BAYS:
            stage.wall(finishes.courses(Picture(_BAY, _HEIGHT, 14, "#701820"), 0.4, 9, 0.1, 0.05, 1.5), z=-_RADIUS)
            for y in _TIERS:
                _box(stage, y)
        if bay - 1 not in _CURTAIN_BAYS[:-1]:
            _column(stage, (_BAY / 2 - 0.25, 0, 1.15 - _RADIUS))
    with stage.at(yaw=180):
        _proscenium(stage)
    for _ in stage.around(start=45):
        _chandelier(stage, np.array((0, 4.6, -8.2)))
    _chandelier(stage, np.array((0, 7.6, 0)))
    return stage


def _drape(stage, width, top, drop, z, folds):
    """Pleated velvet; `drop` gives its length from the share of the way across."""
    grid = grids.sheet(width, 1, folds * 2, 3)
    share = grid[..., 0] / width + 0.5
    grid[..., 1] = top + (grid[..., 1] - 0.5) * drop(share)
    ridges = np.arange(folds * 2 + 1) % 2
    grid[..., 2] = z + 0.12 * ridges
    stage.solid(grid, np.array((0.52, 0.08, 0.12)) * (0.5 + 0.5 * ridges)[None, :, None])
    stage.tube(grid[-1, ::2] + (0, 0, 0.1), 0.035, GOLD, 3, gloss=0.3)


def _box(stage, y):
    z = 1.15 - _RADIUS
    front = Picture(4.6, 0.95, 60, "#d8c090").rect(0, 0.9, 5, 0.14, _VELVET)
    for level in (0.06, 0.78):
        front.rect(0, level - 0.03, 5, 0.1, "#40240c").rect(0, level, 5, 0.08, GOLD)
    for x in (-1.5, 0, 1.5):
        front.rect(x, 0.42, 1.3, 0.46, "#641018").rect(x, 0.42, 1.3, 0.46, GOLD, outline=0.05)
        front.star(x, 0.41, 0.19, GOLD)
        for side in (-1, 1):
            front.disc(x + side * 0.4, 0.42, 0.13, GOLD, outline=0.03, squash=0.6)
    bow = grids.lathe(((2.3, 0.95), (2.38, 0.45), (2.25, 0)), 8, 0.4, 140)
    stage.paint(bow + (0, y, z - 0.3), front.weather(0.15, 0.3))
    stage.solid(grids.lathe(((2.25, 0), (1.9, -0.3), (0, -0.4)), 8, 0.4, 180) + (0, y, z - 0.3), "#a87830")
    fittings.crowd_row(stage, (0, y + 0.55, z - 0.3), 3.9, "#ffe0c8")
    _drape(stage, _BAY - 0.5, y + 3.3, lambda share: 0.55 + 2 * np.abs(2 * share - 1) ** 3, z - 0.2, 9)
    stage.lamp((0, y + 0.2, z + 2.2), _CANDLE, 1.3, reach=5)
    stage.lamp((0, y + 2, z - 0.7), "#ff9860", 0.9, reach=3)
    for x in (-0.2, 0.2):
        fittings.bulb(stage, (_BAY / 2 - 0.25 + x, y + 1.25, z + 0.4), _CANDLE, 1)


def _column(stage, base):
    profile = [(0.24, _HEIGHT)]
    for y in reversed(_TIERS):
        profile += [(0.2, y + 1.2), (0.34, y + 0.95), (0.34, y), (0.19, y - 0.4)]
    stage.lathe(base, profile + [(0.24, 0)], "#c89840", 6, gloss=0.4)


def _proscenium(stage):
    curtain = Picture(13, _HEIGHT, 45, "#941c28")
    curtain.rect(0, 1.5, 13, 0.3, GOLD).rect(0, 1.9, 13, 0.08, GOLD)
    finishes.emblem(curtain, 0, 4.2, 1.45, "#50101a", "#1c1618", GOLD, "GRAND THEATRE")
    pleats = np.sin(curtain.x * 13 + 2.5 * curtain.noise(14, 0.06, 2))
    stage.wall(curtain.shade(0.72 + 0.33 * pleats), z=-10.2)
    _drape(stage, 12, 9, lambda share: 1.7 + 0.8 * np.abs(np.sin(share * 5 * np.pi)), -9.9, 30)
    for x in (-4.2, 0, 4.2):
        stage.lamp((x * 0.6, 6, -4), _CANDLE, 52 - 8 * abs(x), aim=(x, 4.2, -10.2), cone=24)
    for x in (-5.9, 5.9):
        for y in np.arange(2.4, 7, 0.55):
            fittings.bulb(stage, (x, y, -9.2), _CANDLE)


def _chandelier(stage, centre):
    stage.tube([centre + (0, 8, 0), centre + (0, 0.8, 0)], 0.02, GOLD, 3)
    strands = grids.lathe(((0.05, 1.1), (0.22, 0.5), (0.7, 0.03), (0.5, -0.3), (0, -0.55)), 10) + centre
    stage.tube(strands[2], 0.04, GOLD, 3, glow=0.7)
    for strand in strands[:, 1:].swapaxes(0, 1):
        stage.tube(strand, 0.016, _CANDLE, 3, glow=0.9)
    stage.halo(centre, 3.2, _CANDLE, 0.55)
    for radius, y, count in ((0.78, 0.15, 9), (0.42, 0.62, 5), (0.45, -0.35, 5)):
        for angle in np.arange(count) * 2 * np.pi / count:
            fittings.bulb(stage, centre + (radius * np.sin(angle), y, radius * np.cos(angle)), _CANDLE, 0.65)
    stage.lamp(centre - (0, 0.9, 0), _CANDLE, 3, reach=8)
