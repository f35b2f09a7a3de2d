"""Surfaces as grids of points, shaped (rows, columns, 3).

Seen from its front, a grid's rows run downwards and its columns to the right, like a picture's pixels.
"""
import numpy as np
from scipy.spatial.transform import Rotation

from common import glb
from common.maths import unit


def place(grid, at=(0, 0, 0), yaw=0, pitch=0, roll=0):
    """Turns points by roll, pitch and yaw (degrees about z, x and y), then moves them."""
    return np.asarray(grid) @ Rotation.from_euler("zxy", (roll, pitch, yaw), degrees=True).as_matrix().T + at


def sheet(width, height, columns=1, rows=1):
    """A rectangle about the origin, facing +z."""
    x, y = np.meshgrid(np.linspace(-0.5, 0.5, columns + 1) * width, np.linspace(0.5, -0.5, rows + 1) * height)
    return np.stack([x, y, np.zeros_like(x)], -1)


def box(size, step=1.2):
    """The faces of a box about the origin (front, back, right, left, top, bottom), cut every `step` metres."""
    x, y, z = size
    faces = ((x, y, z, 0, 0), (x, y, z, 180, 0), (z, y, x, 90, 0), (z, y, x, -90, 0), (x, z, y, 0, -90),
             (x, z, y, 0, 90))
    return [place(sheet(w, h, int(w / step) + 1, int(h / step) + 1) + (0, 0, depth / 2), yaw=yaw, pitch=pitch)
            for w, h, depth, yaw, pitch in faces]


def lathe(profile, sides=10, depth=1, arc=360):
    """Spins (radius, y) pairs, listed from the top, about y. The middle column faces +z; `depth` scales z."""
    radius, y = np.array(profile, float).T[:, :, None]
    angle = np.radians(np.linspace(-arc / 2, arc / 2, sides + 1))
    return np.stack(np.broadcast_arrays(radius * np.sin(angle), y, radius * np.cos(angle) * depth), -1)


def ball(radius, sides=8):
    angle = np.linspace(0, np.pi, sides // 2 + 2)
    return lathe(np.stack([np.sin(angle), np.cos(angle)], 1) * radius, sides)


def tube(points, radius, sides=6):
    """A pipe along a path; `radius` is one number or one for each point."""
    points = np.asarray(points, float)
    along = unit(np.gradient(points, axis=0))
    across = unit(np.cross(along, np.eye(3)[np.abs(along).max(0).argmin()]))
    angle = np.linspace(0, 2 * np.pi, sides + 1)[None, :, None]
    rim = across[:, None] * np.cos(angle) + np.cross(across, along)[:, None] * np.sin(angle)
    return points[:, None] + rim * np.reshape(radius, (-1, 1, 1))


def slack(start, end, sag, segments=8):
    """The points of a line that hangs `sag` metres low in its middle."""
    t = np.linspace(0, 1, segments + 1)[:, None]
    return np.multiply(start, 1 - t) + np.multiply(end, t) - 4 * t * (1 - t) * (0, sag, 0)


def triangles(grid):
    """Indices into the flattened grid, without the triangles that have no area."""
    index = np.arange(grid[..., 0].size).reshape(grid.shape[:2])
    a, b, c, d = index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]
    found = np.stack([a, b, c, a, c, d], -1).reshape(-1, 3)
    return found[np.linalg.norm(_areas(grid, found), axis=1) > 1e-9]


def normals(grid):
    """Smooth normals, also across seams and poles."""
    _, welded = np.unique(grid.reshape(-1, 3).round(4) + 0.0, axis=0, return_inverse=True)
    sums = np.zeros((len(welded), 3))
    faces = triangles(grid)
    np.add.at(sums, welded[faces], _areas(grid, faces)[:, None])
    return unit(sums[welded]).reshape(grid.shape)


def uvs(grid, left=0, top=0, right=1, bottom=1):
    """Spreads a rectangle of a texture evenly over the grid's rows and columns."""
    return np.stack(np.meshgrid(np.linspace(left, right, grid.shape[1]), np.linspace(top, bottom, grid.shape[0])), -1)


def join(grids, material, **attributes):
    """One mesh of many grids. Each attribute lists, for each grid, one value or one for every point."""
    starts = np.cumsum([0] + [grid[..., 0].size for grid in grids])

    def flatten(values):
        return np.concatenate([np.broadcast_to(value, (*grid.shape[:2], np.shape(value)[-1])).reshape(
            grid[..., 0].size, -1) for grid, value in zip(grids, values)])

    faces = np.concatenate([triangles(grid) + start for grid, start in zip(grids, starts)])
    return glb.Mesh(flatten(grids), faces, material=material, **{k: flatten(v) for k, v in attributes.items()})


def _areas(grid, faces):
    a, b, c = grid.reshape(-1, 3)[faces.T]
    return np.cross(b - a, c - a)
