"""Lays meshes out on a square texture: cuts them into islands, flattens each and packs them."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, signal, sparse
from scipy.sparse.csgraph import connected_components
from scipy.sparse.linalg import splu

from boxer.meshing import face_normals, incidence, subset
from common.maths import length, unit

_GRID = 256  # Cells across the texture while packing; islands stay at least two cells apart.
_FLATTENING_ROUNDS = 40


def cube_charts(directions):
    """For each direction, the side of a cube that it points at."""
    return np.column_stack([directions, -directions]).argmax(1)


def islands(mesh, charts, density=1):
    """Cuts a mesh where the triangles' chart numbers differ. Each island has uvs at `density` to the unit."""
    result = []
    for chart in np.unique(charts):
        piece = subset(mesh, charts == chart)
        uses = incidence(piece)
        count, labels = connected_components(uses @ uses.T >= 2)
        result += [subset(piece, labels == label) for label in range(count)]
    for island in result:
        island.uvs = _flatten(island) * density
    return result


def pack(all_islands):
    """Moves the islands' uvs into the unit square, as large as they fit."""
    ordered = sorted(all_islands, key=lambda island: -np.ptp(island.uvs, axis=0).prod())
    scale = _GRID / np.sqrt(sum(np.ptp(island.uvs, axis=0).prod() for island in ordered))
    while (placed := _place(ordered, scale)) is None:
        scale *= 0.97
    for island, uvs in zip(ordered, placed):
        island.uvs = uvs


def _flatten(island):
    """As rigid as possible: fits a rotation to each triangle and the vertices to the rotations, in turn."""
    normals = face_normals(island)
    corners = island.positions[island.triangles]
    first = unit(corners[:, 1] - corners[:, 0])
    axis = first + 1j * np.cross(unit(normals), first)
    flat = np.einsum("tcx,tx->tc", corners, axis)
    edges = (np.roll(flat, 1, 1) - np.roll(flat, -1, 1)) / np.sqrt(length(normals) + 1e-12)[:, None]
    rows = np.repeat(np.arange(len(flat)), 3)
    gradient = sparse.csr_matrix((edges.conj().ravel(), (rows, island.triangles.ravel())))
    stiffness = (gradient.conj().T @ gradient).real + 1e-8 * sparse.eye(gradient.shape[1])
    solver = splu(stiffness.tocsc())
    rest = np.abs(np.einsum("tc,tc->t", edges.conj(), flat)) / 2

    facing = unit(normals.sum(0))
    across = unit(np.cross((0.01, 1, 0.02), facing))
    uv = island.positions @ (across + 1j * np.cross(facing, across))
    for _ in range(_FLATTENING_ROUNDS):
        pull = gradient.conj().T @ (rest * np.exp(1j * np.angle(gradient @ uv)))
        uv = solver.solve(pull.real.copy()) + 1j * solver.solve(pull.imag.copy())
    return np.column_stack([uv.real, -uv.imag])


def _place(ordered, scale):
    taken = np.zeros((_GRID, _GRID))
    placed = []
    for island in ordered:
        options = []
        for turn in ([[1, 0], [0, 1]], [[0, 1], [-1, 0]], [[-1, 0], [0, -1]]):
            cells = island.uvs @ turn * scale
            cells += 1.5 - cells.min(0)
            footprint = _footprint(cells, island.triangles)
            if max(footprint.shape) <= _GRID:
                free = np.argwhere(signal.fftconvolve(taken, footprint[::-1, ::-1], "valid") < 0.5)
                if len(free):
                    options.append((free[0], footprint, cells))
        if not options:
            return None
        (row, column), footprint, cells = min(options, key=lambda option: option[0][0] + len(option[1]))
        taken[row:row + footprint.shape[0], column:column + footprint.shape[1]] += footprint
        placed.append((cells + (column, row)) / _GRID)
    return placed


def _footprint(cells, triangles):
    image = Image.new("1", tuple(cells.max(0).astype(int) + 2))
    pen = ImageDraw.Draw(image)
    for corners in cells[triangles].reshape(-1, 6).tolist():
        pen.polygon(corners, fill=1, outline=1)
    return ndimage.binary_dilation(np.array(image), np.ones((3, 3))).astype(float)
