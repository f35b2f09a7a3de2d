"""Things that several venues have: stands, hoardings, lamps, trusses and skies."""
import numpy as np

from common import grids
from common.picture import rgb
from people import crowd
from venues import finishes
from venues.finishes import CHARCOAL

# The two rows of moving spectators: distance from the middle, and floor height.
SEATED_ROW, STANDING_ROW = (5.5, 0), (6.35, 0.2)
JUDGE_SEAT = 5.35  # Distance of the judges' chairs, on three sides.
_HOARDING = 4.85
_ROW_DEPTH, _ROW_RISE = 0.7, 0.24


def ringside(stage, words, ground, ink, rows, tint, glow=0, seats=(True, False)):
    """Hoardings, the near rows' benches where `seats` says so, the judges' chairs and `rows` rows of cut-out crowd
    behind them, on all four sides."""
    for side in stage.around():
        stage.wall(finishes.banner(words, 7.6, 0.5, 80, ground, ink, glow), y=0.08, z=-_HOARDING)
        stage.box((0, 0, -_HOARDING - 0.05), (7.7, 0.62, 0.08), CHARCOAL, step=2)
        if seats[0]:
            stage.box((0, 0, -SEATED_ROW[0] - 0.05), (7, 0.45, 0.42), "#2a2022", step=2)
        if side:
            stage.box((0, 0, -JUDGE_SEAT - 0.02), (0.5, 0.45, 0.42), "#1c1c20")
            stage.box((0, 0.45, -JUDGE_SEAT - 0.21), (0.5, 0.45, 0.05), "#1c1c20")
        stage.box((0, 0, -STANDING_ROW[0]), (9, STANDING_ROW[1], 0.8), "#222226", step=2)
        if seats[1]:
            stage.box((0, STANDING_ROW[1], -STANDING_ROW[0] - 0.05), (9, 0.45, 0.42), "#2a2022", step=2)
        for row in range(1, rows + 1):
            distance, y = STANDING_ROW[0] + row * _ROW_DEPTH, STANDING_ROW[1] + row * _ROW_RISE
            width = min(9.3 + row * 1.3, crowd.WIDTH)
            stage.box((0, 0, -distance - 0.2), (width, y + crowd.ROW_BOTTOM + 0.05, 0.3), "#101014", step=4)
            crowd_row(stage, (0, y + crowd.ROW_BOTTOM, -distance), width, rgb(tint) * (1.1 - 0.1 * row))


def crowd_row(stage, base, width, tint):
    row, share = stage.random.integers(crowd.ROW_COUNT), width / crowd.WIDTH
    left = stage.random.uniform(0, 1 - share)
    grid = grids.sheet(width, crowd.ROW_HEIGHT, int(width / 2) + 1) + base + (0, crowd.ROW_HEIGHT / 2, 0)
    shade = stage.random.uniform(0.8, 1.05, (1, grid.shape[1], 1)) * np.array([1, 0.6])[:, None, None]
    stage.card("crowd_rows", grid, (left, row / crowd.ROW_COUNT, left + share, (row + 1) / crowd.ROW_COUNT),
               rgb(tint) * shade)


def bulb(stage, position, color, size=0.7):
    stage.solid(grids.ball(size * 0.06, 4) + position, color, glow=4)
    stage.halo(position, size, color, 0.8)


def festoon(stage, start, end, sag, count, colors):
    """A string of bulbs."""
    points = grids.slack(start, end, sag, count + 1)
    stage.tube(points, 0.012, "#0c0c0c", 3)
    for index, point in enumerate(points[1:-1]):
        bulb(stage, point - (0, 0.06, 0), colors[index % len(colors)])


def pendant(stage, position, ceiling, color, power, shade="#24483c"):
    """An enamel workshop lamp on its cord."""
    x, y, z = position
    stage.tube([(x, ceiling, z), (x, y + 0.3, z)], 0.012, "#0c0c0c", 3)
    stage.lathe(position, ((0, 0.36), (0.07, 0.34), (0.09, 0.22), (0.26, 0.12), (0.34, 0)), shade, gloss=0.3)
    stage.lathe(position, ((0.33, 0), (0.08, 0), (0, -0.08)), color, glow=2.5)
    stage.halo((x, y - 0.05, z), 1.3, color, 0.7)
    if power:
        stage.lamp((x, y - 0.3, z), color, power, aim=(x, 0, z), cone=85, radius=0.08)


def spotlight(stage, position, aim, color, beam_width=0, strength=0.3):
    """A lamp's can and its flare, with a shaft of light if it has a width."""
    axis = np.subtract(aim, position) / np.linalg.norm(np.subtract(aim, position))
    stage.tube([position - axis * t for t in (0.42, 0.4, 0)], (0, 0.12, 0.17), CHARCOAL, 6, gloss=0.3)
    stage.tube([position, position + axis * 0.03], (0.16, 0), color, 6, glow=5)
    stage.halo(position + axis * 0.1, 1.5, color)
    if beam_width:
        stage.beam(position, aim, beam_width, color, strength)


def truss(stage, start, end, color="#9aa0aa", size=0.25, radius=0.03, **finish):
    """A three-sided lattice girder."""
    bays = max(2, round(np.linalg.norm(np.subtract(end, start)) / size / 2.2))
    chords = grids.tube(np.linspace(start, end, bays + 1), size, 3)
    for side in range(3):
        stage.tube(chords[[0, bays // 2, bays], side], radius, color, 4, **finish)
        for bay in range(bays):
            stage.tube([chords[bay, side + bay % 2], chords[bay + 1, side + 1 - bay % 2]], radius * 0.6, color, 3,
                       **finish)


def ring_rig(stage, color):
    """The square of trusses and lamps over the ring."""
    for _ in stage.around():
        truss(stage, (-4, 7, -4), (4, 7, -4), size=0.32)
        for x in (-3, -1, 1, 3):
            spotlight(stage, np.array((x, 6.5, -3.9)), (x * 0.5, 1, -1.5), color)
        stage.lamp((0, 5.6, -3), color, 3, reach=5)


def sky(stage, pictures, radius, bottom, zenith):
    """Wraps self-lit pictures round the set, and closes the top."""
    top = bottom + pictures[0].height
    for index in stage.around(len(pictures)):
        panel = grids.lathe(((radius, top), (radius, bottom)), 6, arc=360 / len(pictures))[:, ::-1]
        stage.paint(grids.place(panel, yaw=180), pictures[index])
    stage.lathe((0, 0, 0), ((radius * 1.02, top - 0.5), (0, top + radius / 3)), zenith, 24, glow=1)


def barrel(stage, base, color):
    stage.lathe(base, ((0, 0.88), (0.29, 0.9), (0.29, 0.63), (0.31, 0.6), (0.29, 0.57), (0.29, 0.33), (0.31, 0.3),
                       (0.29, 0.27), (0.29, 0)), color, 8, gloss=0.2)


def crate(stage, base, size):
    stage.box(base, (size,) * 3, "#7c5a36", step=size * 0.9)
    for x, y, width, height in ((0, 0, 1, 0.14), (0, 0.86, 1, 0.14), (-0.43, 0, 0.14, 1), (0.43, 0, 0.14, 1)):
        stage.box(np.add(base, (x * size, y * size, 0)), np.array((width, height, 1)) * size + 0.03, "#967044")
