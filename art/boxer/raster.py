"""Finds which triangle covers each pixel, for baking textures and for drawing pictures."""
from dataclasses import dataclass

import numpy as np


@dataclass
class Fragments:
    rows: np.ndarray
    columns: np.ndarray
    corners: np.ndarray  # (n, 3) vertex indices of each pixel's triangle.
    shares: np.ndarray  # (n, 3) barycentric coordinates.

    def mix(self, values):
        """Interpolates the rows of a vertex array."""
        return np.einsum("nc,ncx->nx", self.shares, values[self.corners])

    def pick(self, chosen):
        return Fragments(self.rows[chosen], self.columns[chosen], self.corners[chosen], self.shares[chosen])


def rasterise(points, triangles, size):
    """Every pixel centre of a square image inside each triangle; `points` are (column, row)."""
    corners = points[triangles]
    low = np.clip(np.ceil(corners.min(1) - 0.5), 0, size).astype(int)
    span = np.clip(np.floor(corners.max(1) + 0.5), 0, size).astype(int) - low
    counts = span.prod(1)
    owner = np.repeat(np.arange(len(triangles)), counts)
    rows, columns = np.divmod(np.arange(counts.sum()) - (np.cumsum(counts) - counts)[owner], span[owner, 0])
    rows, columns = rows + low[owner, 1], columns + low[owner, 0]
    x, y = corners[owner, :, 0] - columns[:, None] - 0.5, corners[owner, :, 1] - rows[:, None] - 0.5
    areas = x[:, [1, 2, 0]] * y[:, [2, 0, 1]] - x[:, [2, 0, 1]] * y[:, [1, 2, 0]]
    shares = areas / (areas.sum(1, keepdims=True) + 1e-20)
    return Fragments(rows, columns, triangles[owner], shares).pick((shares >= -1e-9).all(1))
