"""A boxer's kit: bags, weights, gloves and benches, for dressing rooms and as the gym's moving props."""
import numpy as np

from common import grids
from common.picture import SLANTED, Picture
from venues.finishes import CHARCOAL, CREAM, RED

BAG_RADIUS, BAG_LENGTH = 0.2, 1.2
BALL_RADIUS, BALL_DROP = 0.11, 0.24  # The ball's centre hangs this far below its swivel.
STEEL, WOOD = "#a8acb4", "#a87844"


def heavy_bag(stage, drop, color, sides=10, density=70):
    """Hangs from the frame's origin, with its top `drop` below."""
    leather = Picture(2 * np.pi * BAG_RADIUS, BAG_LENGTH, density, color)
    for y, piping in ((1.07, 0.925), (0.13, 0.265)):
        leather.rect(0, y, 2, 0.27, "#26262c").rect(0, piping, 2, 0.01, CREAM)
    for x in np.array((-1, 0, 1)) * leather.width / 3:
        leather.text("KORVAN", x, 0.6, 0.095, CREAM, SLANTED, turn=90)
        leather.rect(x + leather.width / 6, 0.6, 0.008, BAG_LENGTH, "#000000", alpha=0.6)
    leather.weather(0.2, 0.3).weather(0.12, 0.03, 5)
    depths = np.array([0, 0.01, 0.05, *np.linspace(0.2, 0.85, 7), 0.95, 0.99, 1]) * BAG_LENGTH
    radii = np.array([0, 0.8, 0.96] + [1] * 8 + [0.82, 0]) * BAG_RADIUS
    stage.paint(grids.lathe(np.stack([radii, -drop - depths], 1), sides), leather)
    for x, z in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        stage.tube([(0, 0.3 - drop, 0), (x * 0.17, -0.02 - drop, z * 0.17)], 0.007, STEEL, 4)
    stage.tube([(0, 0, 0), (0, 0.3 - drop, 0)], 0.011, "#585c64", 4)


def speedball(stage):
    """Hangs from the frame's origin."""
    leather = Picture(0.7, 0.35, 360, RED)
    leather.fill(np.sin(leather.x / 0.7 * 6 * np.pi) * 30, CHARCOAL).weather(0.15, 0.05)
    turn = np.radians(np.linspace(60, 180, 8))
    belly = np.stack([np.sin(turn), np.cos(turn)], 1) * BALL_RADIUS - (0, BALL_DROP)
    stage.paint(grids.lathe([(0.012, -0.05), (0.025, -0.08), (0.062, -0.135), *belly], 18), leather)
    stage.lathe((0, 0, 0), ((0.022, 0), (0.022, -0.02), (0.009, -0.03), (0.014, -0.06)), STEEL)


def speedball_platform(stage, ceiling):
    """The board whose underside is at the frame's origin, on a strut up to `ceiling`."""
    stage.lathe((0, 0, 0), ((0, 0.05), (0.29, 0.05), (0.3, 0.045), (0.3, 0.005), (0.29, 0), (0, 0)), WOOD, 24)
    stage.tube([(0, ceiling, 0), (0, 0.05, 0)], 0.028, CHARCOAL, 8)
    for x, z in ((0.2, 0.12), (-0.2, 0.12), (0, -0.23)):
        stage.tube([(0, 0.45, 0), (x, 0.05, z)], 0.012, CHARCOAL)


def plate(stage, y, radius, thickness, color, sides):
    """A weight threaded on the frame's y axis."""
    half = thickness / 2
    face = [(0, half * 0.5), (radius * 0.78, half * 0.5), (radius * 0.82, half), (radius * 0.98, half)]
    stage.lathe((0, y, 0), face + [(radius, 0)] + [(r, -h) for r, h in reversed(face)], color, sides, gloss=0.15)


def barbell(stage, sides=24):
    """Lies along x about the frame's origin."""
    for roll in (90, -90):
        with stage.at(roll=roll):
            stage.lathe((0, 0, 0), ((0, 0.92), (0.026, 0.92), (0.026, 0.64), (0.04, 0.64), (0.04, 0.62), (0.016, 0.62),
                                    (0.016, 0)), STEEL, sides // 2, gloss=0.5)
            for y, radius, color in ((0.67, 0.225, RED), (0.73, 0.225, "#2c2e34"), (0.79, 0.15, "#e8b440")):
                plate(stage, y, radius, 0.055, color, sides)


def dumbbell(stage, radius):
    """Lies along z about the frame's origin."""
    stage.tube([(0, 0, -0.1), (0, 0, 0.1)], 0.018, STEEL, 4)
    for z in (-0.13, 0.13):
        stage.tube([(0, 0, z + dz) for dz in (-0.051, -0.05, 0.05, 0.051)], (0, radius, radius, 0), "#34363c", 6,
                   gloss=0.2)


def hanging_gloves(stage, hook, color):
    for side, drop in ((-1, 0.22), (1, 0.3)):
        wrist = np.add(hook, (side * 0.075, -drop, 0.08))
        stage.tube([hook, wrist], 0.004, CREAM, 3)
        with stage.at(*wrist, roll=side * 9):
            stage.lathe((0, 0, 0), ((0, 0), (0.05, 0), (0.055, -0.06)), CREAM)
            stage.lathe((0, 0, 0), ((0.055, -0.06), (0.052, -0.1), (0.078, -0.15), (0.088, -0.22), (0.078, -0.28),
                                    (0.045, -0.315), (0, -0.32)), color, gloss=0.12)
            stage.solid(grids.ball(0.036) * (1, 1.9, 1) + (side * -0.05, -0.19, 0.06), color, gloss=0.12)


def bench(stage, length):
    for z in (-0.13, 0, 0.13):
        stage.box((0, 0.42, z), (length, 0.04, 0.115), WOOD, step=0.35, gloss=0.05)
    for x in (-0.4, 0.4):
        for z in (-0.14, 0.14):
            stage.box((x * length, 0, z), (0.05, 0.42, 0.05), CHARCOAL)


def towel(stage, x, color):
    """Thrown over a bench of the same frame."""
    path = np.array([(0.3, -0.215), (0.46, -0.2), (0.475, 0), (0.472, 0.18), (0.43, 0.215), (0.16, 0.22)])
    across = np.linspace(-0.17, 0.17, 8)
    grid = np.stack(np.broadcast_arrays(x + across, path[:, :1], path[:, 1:] + 0.012 * np.sin(across * 45)), -1)
    stage.solid(grid, color)


def bottle(stage, base, color):
    stage.lathe(base, ((0, 0.24), (0.015, 0.24), (0.018, 0.2), (0.04, 0.18), (0.04, 0)), color, 8, gloss=0.3)


def bucket(stage, base):
    stage.lathe(base, ((0, 0.2), (0.14, 0.2), (0.155, 0.3), (0.165, 0.3), (0.12, 0)), STEEL, 12, gloss=0.3)
